#pragma once

// The sections of the Geometry File, each appended line by line to the text of the file.

#include <string>
#include <string_view>

#include "geometry_file/file_texts.h"
#include "model/problem_store.h"

namespace quillon::geometry_file {

// Node numbers take the columns of NodeCount, element numbers those of ElementCount, so the
// columns of a section line up.
struct FieldWidths {
    int Node = 1;
    int Element = 1;
    int Time = 1;
};

FieldWidths WidthsOf(const model::GeneralData& general);

// Ends a line the way the analysis program's platform expects.
void AppendLine(std::string& text, std::string_view line);

// Pads with blanks so that what follows starts at the 1-based column; never glues two values
// together when a value was wider than its field.
void PadToColumn(std::string& line, int column);

void AppendRestraints(std::string& text, const model::ProblemStore& store,
                      const FieldWidths& widths);
void AppendElasticSupports(std::string& text, const model::ProblemStore& store,
                           const FieldWidths& widths, const FileTexts& texts);
void AppendCoordinates(std::string& text, const model::ProblemStore& store,
                       const FieldWidths& widths, const FileTexts& texts);
void AppendNodeTopology(std::string& text, const model::ProblemStore& store,
                        const FieldWidths& widths, const FileTexts& texts);

void AppendElementTopology(std::string& text, const model::ProblemStore& store,
                           const FieldWidths& widths, const FileTexts& texts);
void AppendElementData(std::string& text, const model::ProblemStore& store,
                       const FieldWidths& widths, const FileTexts& texts);
void AppendMaterials(std::string& text, const model::ProblemStore& store, const FieldWidths& widths,
                     const FileTexts& texts);

}  // namespace quillon::geometry_file

#pragma once

// The sections of the Geometry File, each written line by line to the text of the file.

#include "geometry_file/file_texts.h"
#include "geometry_file/text_out.h"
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

void AppendRestraints(TextOut& out, const model::ProblemStore& store, const FieldWidths& widths);
void AppendElasticSupports(TextOut& out, const model::ProblemStore& store,
                           const FieldWidths& widths, const FileTexts& texts);
void AppendCoordinates(TextOut& out, const model::ProblemStore& store, const FieldWidths& widths,
                       const FileTexts& texts);
void AppendNodeTopology(TextOut& out, const model::ProblemStore& store, const FieldWidths& widths,
                        const FileTexts& texts);

void AppendElementTopology(TextOut& out, const model::ProblemStore& store,
                           const FieldWidths& widths, const FileTexts& texts);
void AppendElementData(TextOut& out, const model::ProblemStore& store, const FieldWidths& widths,
                       const FileTexts& texts);
void AppendMaterials(TextOut& out, const model::ProblemStore& store, const FieldWidths& widths,
                     const FileTexts& texts);

}  // namespace quillon::geometry_file

/*
 * Builds the text of a Geometry File from a ProblemStore and passes it in pieces to a TextSink
 * through one TextOut. WriteGeometryFileText fixes the order of the sections: header, a line of
 * two slashes, title, counts, restraints, elastic supports, units, coordinates, one of the two
 * topology sections, element data, materials, an end line naming the file and a time stamp. Field
 * widths are worked out once from the general data and shared by the sections. GeometryFileText
 * gathers the same text into a string, and WriteGeometryFile streams it into the file through
 * ReplaceFileContent.
 */
#include <algorithm>
#include <string>
#include <utility>

#include "geometry_file/file_sections.h"
#include "geometry_file/section_judgement.h"
#include "geometry_file/text_fields.h"
#include "geometry_file/writer.h"
#include "model/number_text.h"
#include "model/one_line_text.h"

namespace quillon::geometry_file {
namespace {

using model::DigitCount;
using model::IntegerText;
using model::ProblemStore;

void AppendHeader(TextOut& out, const SectionErrors& errors, const FileTexts& texts) {
    out.Line(texts.GeneratedBy);
    out.Line(texts.GeometryFileFor);
    // Without errors the header ends with one line saying the file may be edited; otherwise with
    // the error title, a line for each section in error and the request to correct them.
    if (!errors.Any()) {
        out.Line(texts.MayBeEdited);
        return;
    }
    out.Line(texts.ErrorTitle);
    // The order of this table fixes the order of the error lines.
    const std::pair<bool, std::string_view> sections[] = {
        {errors.Coordinates, texts.ErrorCoordinates},
        {errors.NodeTopology, texts.ErrorNodeTopology},
        {errors.ElementTopology, texts.ErrorElementTopology},
        {errors.ElementData, texts.ErrorElementData},
        {errors.Materials, texts.ErrorMaterials},
    };
    for (const auto& [inError, line] : sections) {
        if (inError) {
            out.Line(line);
        }
    }
    out.Line(texts.ErrorPleaseCorrect);
}

// The maximum of incident elements is written in as many columns as its value (0 in one); a
// negative value, which has no such width, in its own digits.
int MaxIncidentElementsWidth(int value) {
    return value >= 0 ? value : DigitCount(value);
}

void AppendCounts(TextOut& out, const ProblemStore& store, const FieldWidths& widths) {
    const model::GeneralData& general = store.General;
    const int maxIncidentElements = WrittenMaxIncidentElements(store);
    // Six fields three blanks apart: the counts in their section widths, degrees of freedom per
    // node and topology input in one column each.
    out << IntegerField{general.NodeCount, widths.Node} << "   "
        << IntegerField{general.ElementCount, widths.Element} << "   "
        << IntegerField{general.DofPerNode, 1} << "   " << IntegerField{general.TopologyInput, 1}
        << "   " << IntegerField{maxIncidentElements, MaxIncidentElementsWidth(maxIncidentElements)}
        << "   " << IntegerField{general.InitialTimePoint, widths.Time};
    out.EndLine();
}

void AppendTitle(TextOut& out, std::string_view title) {
    const std::string_view trimmed = TrimmedText(title);
    // TitleTakesGuardBlank judges the trimmed title; when it holds, one blank precedes the title
    // on its line.
    if (TitleTakesGuardBlank(trimmed)) {
        out << " ";
    }
    out.Line(trimmed);
}

void AppendUnits(TextOut& out, const model::BasicUnitTexts& units, const FileTexts& texts) {
    out.Line(texts.BasicUnits);
    out.Line(TrimmedText(units.Length));
    out.Line(TrimmedText(units.Area));
    out.Line(TrimmedText(units.Force));
}

// A chosen file's name may hold a line break; the end line stays one line all the same.
void AppendEndLine(TextOut& out, std::string_view fileName, const FileTexts& texts) {
    std::string line(texts.EndOfFile);
    line += model::OneLineText(FileNameText(fileName));
    // OneLineText keeps the name on this line, and the whole line, end text included, is then cut
    // to GeometryFileNameWidth.
    out.Line(model::CutToWidth(line, model::GeometryFileNameWidth));
}

// Leading zeros up to the width, as dates and clock times are read.
std::string ZeroPadded(int n, int width) {
    std::string digits = IntegerText(n);
    // Only non-negative values are padded: ZeroPadded(5, 4) gives 0005, while -3 stays -3 and 123
    // at width 2 stays 123.
    if (n >= 0 && static_cast<int>(digits.size()) < width) {
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    }
    return digits;
}

void AppendTimeStamp(TextOut& out, const WrittenAt& time) {
    // Day, month and year joined by slashes, three blanks, then hour, minute and second joined by
    // colons.
    out.Line(ZeroPadded(time.Day, 2) + "/" + ZeroPadded(time.Month, 2) + "/" +
             ZeroPadded(time.Year, 4) + "   " + ZeroPadded(time.Hour, 2) + ":" +
             ZeroPadded(time.Minute, 2) + ":" + ZeroPadded(time.Second, 2));
}

}  // namespace

FieldWidths WidthsOf(const model::GeneralData& general) {
    // The widths are the DigitCount of NodeCount, ElementCount and InitialTimePoint, in the order
    // of FieldWidths.
    return {DigitCount(general.NodeCount), DigitCount(general.ElementCount),
            DigitCount(general.InitialTimePoint)};
}

bool WriteGeometryFileText(const ProblemStore& store, const SectionErrors& errors,
                           Language language, const WrittenAt& time, const TextSink& sink) {
    const FileTexts& texts = TextsIn(language);
    const model::GeneralData& general = store.General;
    const FieldWidths widths = WidthsOf(general);

    TextOut out(sink);
    AppendHeader(out, errors, texts);
    out.Line("//");
    AppendTitle(out, general.ProblemTitle);
    AppendCounts(out, store, widths);
    AppendRestraints(out, store, widths);
    AppendElasticSupports(out, store, widths, texts);
    AppendUnits(out, store.Units, texts);
    AppendCoordinates(out, store, widths, texts);
    // A TopologyInput of 0 writes node topology; any other value writes element topology instead,
    // never both.
    if (general.TopologyInput == 0) {
        AppendNodeTopology(out, store, widths, texts);
    } else {
        AppendElementTopology(out, store, widths, texts);
    }
    AppendElementData(out, store, widths, texts);
    AppendMaterials(out, store, widths, texts);
    AppendEndLine(out, general.GeometryFileName, texts);
    AppendTimeStamp(out, time);
    return out.Finish();
}

std::string GeometryFileText(const ProblemStore& store, const SectionErrors& errors,
                             Language language, const WrittenAt& time) {
    return WholeContent([&](const TextSink& sink) {
        return WriteGeometryFileText(store, errors, language, time, sink);
    });
}

bool WriteGeometryFile(const std::filesystem::path& path, const ProblemStore& store,
                       const SectionErrors& errors, Language language, const WrittenAt& time) {
    // ReplaceFileContent may call this writer twice, once to measure the size before writing in
    // place, so both calls give the same text only while store, errors and time are left
    // unchanged.
    return ReplaceFileContent(path, [&](const TextSink& sink) {
        return WriteGeometryFileText(store, errors, language, time, sink);
    });
}

}  // namespace quillon::geometry_file

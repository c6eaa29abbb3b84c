#include <algorithm>
#include <string>
#include <utility>

#include "geometry_file/file_sections.h"
#include "geometry_file/text_fields.h"
#include "geometry_file/writer.h"
#include "model/number_text.h"

namespace quillon::geometry_file {
namespace {

using model::DigitCount;
using model::IntegerText;
using model::ProblemStore;

void AppendHeader(std::string& text, const SectionErrors& errors, const FileTexts& texts) {
    AppendLine(text, texts.GeneratedBy);
    AppendLine(text, texts.GeometryFileFor);
    if (!errors.Any()) {
        AppendLine(text, texts.MayBeEdited);
        return;
    }
    AppendLine(text, texts.ErrorTitle);
    const std::pair<bool, std::string_view> sections[] = {
        {errors.Coordinates, texts.ErrorCoordinates},
        {errors.NodeTopology, texts.ErrorNodeTopology},
        {errors.ElementTopology, texts.ErrorElementTopology},
        {errors.ElementData, texts.ErrorElementData},
        {errors.Materials, texts.ErrorMaterials},
    };
    for (const auto& [inError, line] : sections) {
        if (inError) {
            AppendLine(text, line);
        }
    }
    AppendLine(text, texts.ErrorPleaseCorrect);
}

// The maximum of incident elements is written in as many columns as its value (0 in one); a
// negative value, which has no such width, in its own digits.
int MaxIncidentElementsWidth(int value) {
    return value >= 0 ? value : DigitCount(value);
}

void AppendCounts(std::string& text, const model::GeneralData& general, const FieldWidths& widths) {
    AppendLine(text, IntegerText(general.NodeCount, widths.Node) + "   " +
                         IntegerText(general.ElementCount, widths.Element) + "   " +
                         IntegerText(general.DofPerNode, 1) + "   " +
                         IntegerText(general.TopologyInput, 1) + "   " +
                         IntegerText(general.MaxIncidentElements,
                                     MaxIncidentElementsWidth(general.MaxIncidentElements)) +
                         "   " + IntegerText(general.InitialTimePoint, widths.Time));
}

std::string TitleLine(std::string_view title) {
    const std::string_view trimmed = TrimmedText(title);
    return TitleTakesGuardBlank(trimmed) ? " " + std::string(trimmed) : std::string(trimmed);
}

void AppendUnits(std::string& text, const model::BasicUnitTexts& units, const FileTexts& texts) {
    AppendLine(text, texts.BasicUnits);
    AppendLine(text, TrimmedText(units.Length));
    AppendLine(text, TrimmedText(units.Area));
    AppendLine(text, TrimmedText(units.Force));
}

void AppendEndLine(std::string& text, std::string_view fileName, const FileTexts& texts) {
    std::string line(texts.EndOfFile);
    line += FileNameText(fileName);
    AppendLine(text, model::CutToWidth(line, model::GeometryFileNameWidth));
}

// Leading zeros up to the width, as dates and clock times are read.
std::string ZeroPadded(int n, int width) {
    std::string digits = IntegerText(n);
    if (n >= 0 && static_cast<int>(digits.size()) < width) {
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    }
    return digits;
}

void AppendTimeStamp(std::string& text, const WrittenAt& time) {
    AppendLine(text, ZeroPadded(time.Day, 2) + "/" + ZeroPadded(time.Month, 2) + "/" +
                         ZeroPadded(time.Year, 4) + "   " + ZeroPadded(time.Hour, 2) + ":" +
                         ZeroPadded(time.Minute, 2) + ":" + ZeroPadded(time.Second, 2));
}

}  // namespace

FieldWidths WidthsOf(const model::GeneralData& general) {
    return {DigitCount(general.NodeCount), DigitCount(general.ElementCount),
            DigitCount(general.InitialTimePoint)};
}

void AppendLine(std::string& text, std::string_view line) {
    text += line;
    text += "\r\n";
}

void PadToColumn(std::string& line, int column) {
    const auto target = static_cast<std::size_t>(std::max(column - 1, 0));
    line.append(line.size() < target ? target - line.size() : 1, ' ');
}

std::string GeometryFileText(const ProblemStore& store, const SectionErrors& errors,
                             Language language, const WrittenAt& time) {
    const FileTexts& texts = TextsIn(language);
    const model::GeneralData& general = store.General;
    const FieldWidths widths = WidthsOf(general);

    std::string text;
    AppendHeader(text, errors, texts);
    AppendLine(text, "//");
    AppendLine(text, TitleLine(general.ProblemTitle));
    AppendCounts(text, general, widths);
    AppendRestraints(text, store, widths);
    AppendElasticSupports(text, store, widths, texts);
    AppendUnits(text, store.Units, texts);
    AppendCoordinates(text, store, widths, texts);
    if (general.TopologyInput == 0) {
        AppendNodeTopology(text, store, widths, texts);
    } else {
        AppendElementTopology(text, store, widths, texts);
    }
    AppendElementData(text, store, widths, texts);
    AppendMaterials(text, store, widths, texts);
    AppendEndLine(text, general.GeometryFileName, texts);
    AppendTimeStamp(text, time);
    return text;
}

}  // namespace quillon::geometry_file

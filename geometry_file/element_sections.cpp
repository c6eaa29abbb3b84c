#include <array>

#include "geometry_file/file_sections.h"
#include "model/number_text.h"
#include "model/record_checks.h"

namespace quillon::geometry_file {
namespace {

using model::FileRealText;
using model::IntegerText;
using model::ProblemStore;

// The ten values of a line of slopes: modulus and sigma of slope 1, of slope 2, and so on.
std::string SlopesLine(const std::array<float, model::SlopeCount>& modulus,
                       const std::array<float, model::SlopeCount>& sigma) {
    std::string line;
    for (std::size_t k = 0; k < modulus.size(); ++k) {
        if (k > 0) {
            line += "  ";
        }
        line += FileRealText(modulus[k]) + "  " + FileRealText(sigma[k]);
    }
    return line;
}

}  // namespace

void AppendElementTopology(std::string& text, const ProblemStore& store, const FieldWidths& widths,
                           const FileTexts& texts) {
    AppendLine(text, texts.ElementTopology);
    const int last = LastIndexWithin(store.ElementTopologyMark, store.ElementTable);
    for (int i = 1; i <= last; ++i) {
        const model::ElementRecord& element = store.ElementTable[i];
        if (!EndNodesGiven(element, store.General.NodeCount)) {
            continue;
        }
        AppendLine(text, IntegerText(i, widths.Element) + "   " +
                             IntegerText(element.LeftNode, widths.Node) + "   " +
                             IntegerText(element.RightNode, widths.Node));
    }
}

void AppendElementData(std::string& text, const ProblemStore& store, const FieldWidths& widths,
                       const FileTexts& texts) {
    AppendLine(text, texts.ElementData);
    const int last = LastIndexWithin(store.ElementGroupCount, store.ElementTable);
    for (int k = 1; k <= last; ++k) {
        const model::ElementRecord& row = store.ElementTable[k];
        if (!GroupGiven(row)) {
            continue;
        }
        AppendLine(text, IntegerText(row.GroupFrom, widths.Element) + "  " +
                             IntegerText(row.GroupTo, widths.Element) + "   " +
                             FileRealText(row.Area) + "  " + FileRealText(row.InitialAxialForce));
    }
}

void AppendMaterials(std::string& text, const ProblemStore& store, const FieldWidths& widths,
                     const FileTexts& texts) {
    AppendLine(text, texts.Materials);
    const int last = LastIndexWithin(store.MaterialMark, store.MaterialTable);
    for (int m = 1; m <= last; ++m) {
        const model::MaterialRecord& material = store.MaterialTable[m];
        if (material.MaxElementIndex == 0) {
            continue;
        }
        AppendLine(text, IntegerText(m, 1) + "   " +
                             IntegerText(material.MaxElementIndex, widths.Element) + "   " +
                             FileRealText(material.MassDensity));
        AppendLine(text, SlopesLine(material.TensionModulus, material.TensionSigma));
        // Material 1 has tension slopes only.
        if (m >= 2) {
            AppendLine(text, SlopesLine(material.CompressionModulus, material.CompressionSigma));
        }
    }
}

}  // namespace quillon::geometry_file

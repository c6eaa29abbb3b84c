/*
 * Writes the element topology, element data and materials sections of the Geometry File, each as a
 * heading from the language's texts followed by one line per record. Records are taken from the
 * store's tables from index 1 up to the index LastIndexWithin gives for the section's mark or
 * count, and records not given write nothing. Numbers take the widths in FieldWidths so columns
 * line up. Each material adds lines of slopes through SlopesLine after its own line.
 */
#include <array>

#include "geometry_file/file_sections.h"
#include "model/number_text.h"
#include "model/record_checks.h"

namespace quillon::geometry_file {
namespace {

using model::FileRealChars;
using model::ProblemStore;

// The ten values of a line of slopes: modulus and sigma of slope 1, of slope 2, and so on.
void SlopesLine(TextOut& out, const std::array<float, model::SlopeCount>& modulus,
                const std::array<float, model::SlopeCount>& sigma) {
    // The same two blanks separate one pair from the next as separate modulus from sigma within a
    // pair, so the line reads as one even run of values.
    for (std::size_t k = 0; k < modulus.size(); ++k) {
        if (k > 0) {
            out << "  ";
        }
        out << FileRealChars(modulus[k]) << "  " << FileRealChars(sigma[k]);
    }
    out.EndLine();
}

}  // namespace

void AppendElementTopology(TextOut& out, const ProblemStore& store, const FieldWidths& widths,
                           const FileTexts& texts) {
    out.Line(texts.ElementTopology);
    const int last = LastIndexWithin(store.ElementTopologyMark, store.ElementTable);
    for (int i = 1; i <= last; ++i) {
        const model::ElementRecord& element = store.ElementTable[i];
        // A record whose end nodes EndNodesGiven rejects against the node count writes no line,
        // and the numbers written keep its index i, so gaps stay visible.
        if (!EndNodesGiven(element, store.General.NodeCount)) {
            continue;
        }
        // Element number, left node and right node, three blanks apart; nodes take the node width,
        // the number the element width.
        out << IntegerField{i, widths.Element} << "   "
            << IntegerField{element.LeftNode, widths.Node} << "   "
            << IntegerField{element.RightNode, widths.Node};
        out.EndLine();
    }
}

void AppendElementData(TextOut& out, const ProblemStore& store, const FieldWidths& widths,
                       const FileTexts& texts) {
    out.Line(texts.ElementData);
    const int last = LastIndexWithin(store.ElementGroupCount, store.ElementTable);
    for (int k = 1; k <= last; ++k) {
        const model::ElementRecord& row = store.ElementTable[k];
        // Rows GroupGiven rejects are skipped; each written row gives its group range, area and
        // initial axial force.
        if (!GroupGiven(row)) {
            continue;
        }
        out << IntegerField{row.GroupFrom, widths.Element} << "  "
            << IntegerField{row.GroupTo, widths.Element} << "   " << FileRealChars(row.Area) << "  "
            << FileRealChars(row.InitialAxialForce);
        out.EndLine();
    }
}

void AppendMaterials(TextOut& out, const ProblemStore& store, const FieldWidths& widths,
                     const FileTexts& texts) {
    out.Line(texts.Materials);
    const int last = LastIndexWithin(store.MaterialMark, store.MaterialTable);
    for (int m = 1; m <= last; ++m) {
        const model::MaterialRecord& material = store.MaterialTable[m];
        // A MaxElementIndex of 0 marks a material not given, and it writes none of its lines.
        if (material.MaxElementIndex == 0) {
            continue;
        }
        out << IntegerField{m, 1} << "   " << IntegerField{material.MaxElementIndex, widths.Element}
            << "   " << FileRealChars(material.MassDensity);
        out.EndLine();
        SlopesLine(out, material.TensionModulus, material.TensionSigma);
        // Material 1 has tension slopes only.
        if (m >= 2) {
            SlopesLine(out, material.CompressionModulus, material.CompressionSigma);
        }
    }
}

}  // namespace quillon::geometry_file

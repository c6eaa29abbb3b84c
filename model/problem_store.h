#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/node_table.h"
#include "model/one_based_table.h"

namespace quillon::model {

// A coordinate equal to this has not been entered.
inline constexpr float NotGiven = 1.0E-30f;

inline constexpr int ProblemTitleWidth = 80;
inline constexpr int GeometryFileNameWidth = 260;
inline constexpr int UnitTextWidth = 42;
inline constexpr int MaterialCount = 5;
inline constexpr int SlopeCount = 5;

struct GeneralData {
    int NodeCount = 0;
    int RestrainedNodeCount = 0;
    int ElasticSupportCount = 0;
    int ElementCount = 0;
    int DofPerNode = 0;
    int TopologyInput = 0;  // 0 incident elements per node, otherwise end nodes per element
    int LoadedTopologyInput = 0;
    int MaxIncidentElements = 0;
    int InitialTimePoint = 0;
    // Held without the blank padding of the file widths. The title is cut to its width in whole
    // characters; the file name is held whole, however long.
    std::string ProblemTitle = "My Problem";
    std::string GeometryFileName = ".dat";
};

// End nodes belong to element i; the group fields belong to element group i.
struct ElementRecord {
    int LeftNode = 0;
    int RightNode = 0;
    int GroupFrom = 0;
    int GroupTo = 0;
    float Area = 0;
    float InitialAxialForce = 0;
    bool operator==(const ElementRecord&) const = default;
};

struct MaterialRecord {
    int MaxElementIndex = 0;  // 0: material not defined
    float MassDensity = 0;
    std::array<float, SlopeCount> TensionModulus{};
    std::array<float, SlopeCount> TensionSigma{};
    std::array<float, SlopeCount> CompressionModulus{};
    std::array<float, SlopeCount> CompressionSigma{};
    bool operator==(const MaterialRecord&) const = default;
};

struct BasicUnitTexts {
    std::string Length;
    std::string Area;
    std::string Force;
};

// The units built from the basic ones (see DeriveUnits).
struct DerivedUnitTexts {
    std::string Stress;
    std::string ElasticityModulus;
    std::string GravityAcceleration;
    std::string MassDensity;
    std::string LinearDeformation;
};

// The whole problem in memory: committed tables, their working copies, the section marks,
// the unit texts and the status flags. An empty table has not been created yet.
struct ProblemStore {
    GeneralData General;

    NodeRecordTable NodeTable;
    NodeRecordTable NodeWorkTable;
    OneBasedTable<ElementRecord> ElementTable;
    OneBasedTable<ElementRecord> ElementWorkTable;
    OneBasedTable<MaterialRecord> MaterialTable;
    OneBasedTable<MaterialRecord> MaterialWorkTable;

    int CoordinatesMark = 0;
    int NodeTopologyMark = 0;
    int ElementTopologyMark = 0;
    int ElementGroupCount = 0;
    int MaterialMark = 0;
    int WaysPerNode = 0;

    BasicUnitTexts Units;
    DerivedUnitTexts DerivedUnits;

    // Something a Create would write differently has changed since start-up, the last
    // successful Create or the last load.
    bool ProblemChanged = false;
    bool FileLoaded = false;
    bool LoadDone = false;
    bool FileCreated = false;
};

// Cuts a typed or read text to its field width in characters, as storing it in the fixed field
// would; a character is never split (model/utf8_text.h). Only the cut is made: blanks are kept.
// A width of 0 or less gives an empty text.
std::string CutToWidth(std::string_view text, int width);

}  // namespace quillon::model

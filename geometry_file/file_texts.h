/*
 * Gathers every fixed text of the Geometry File and of the Create message into one struct of
 * string views, one set for each Language. Writers get all their wording through TextsIn, so the
 * language of a file and its message is chosen in one place.
 */
#pragma once

#include <string_view>

namespace quillon::geometry_file {

enum class Language { English, Romanian };

// Every fixed text of the Geometry File and of the Create message, in one language.
struct FileTexts {
    std::string_view GeneratedBy;
    std::string_view GeometryFileFor;
    std::string_view MayBeEdited;
    std::string_view ErrorTitle;
    std::string_view ErrorCoordinates;
    std::string_view ErrorNodeTopology;
    std::string_view ErrorElementTopology;
    std::string_view ErrorElementData;
    std::string_view ErrorMaterials;
    std::string_view ErrorPleaseCorrect;
    // ElasticSupportsNone is the heading line written when no node has an elastic support, and
    // ElasticSupports is the heading when at least one node has one.
    std::string_view ElasticSupportsNone;
    std::string_view ElasticSupports;
    std::string_view BasicUnits;
    std::string_view NodeCoordinates;
    std::string_view NodeTopology;
    std::string_view ElementTopology;
    std::string_view ElementData;
    std::string_view Materials;
    std::string_view EndOfFile;
    std::string_view CreatedFile;
    std::string_view ErrorsWarning;
    std::string_view WriteError;
};

const FileTexts& TextsIn(Language language);

}  // namespace quillon::geometry_file

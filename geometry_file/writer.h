#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "geometry_file/file_texts.h"
#include "model/problem_store.h"

namespace quillon::geometry_file {

// Which sections of the committed data are missing or invalid.
struct SectionErrors {
    bool Coordinates = false;
    bool NodeTopology = false;
    bool ElementTopology = false;
    bool ElementData = false;
    bool Materials = false;

    bool Any() const {
        return Coordinates || NodeTopology || ElementTopology || ElementData || Materials;
    }
    bool operator==(const SectionErrors&) const = default;
};

// The local time a file is written at.
struct WrittenAt {
    int Day = 1;
    int Month = 1;
    int Year = 1970;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

// Checks each section against the counts. After a load it first takes the loaded topology as
// complete (sets NodeTopologyMark or ElementTopologyMark to the count), which is why it takes
// the store to change.
SectionErrors ValidateSections(model::ProblemStore& store);

// Takes a text piece by piece, in order; false when it could not take a piece.
using TextSink = std::function<bool(std::string_view piece)>;

// The whole file, lines ended by CR LF: header (with the error block when a section is in
// error), counts, restraints, elastic supports, units, coordinates, topology, element data,
// materials, end line and time stamp. Reads only committed tables, never past their ends. Made
// in a buffer of fixed size and handed to the sink whenever it is full, so a file of any size
// takes no more memory than that. False when the sink refused a piece.
bool WriteGeometryFileText(const model::ProblemStore& store, const SectionErrors& errors,
                           Language language, const WrittenAt& time, const TextSink& sink);

// The same text, whole.
std::string GeometryFileText(const model::ProblemStore& store, const SectionErrors& errors,
                             Language language, const WrittenAt& time);

// Create's file: the text put in place of the file at path as ReplaceFileContent puts it.
bool WriteGeometryFile(const std::filesystem::path& path, const model::ProblemStore& store,
                       const SectionErrors& errors, Language language, const WrittenAt& time);

// Writes a content to the sink, piece by piece; false when the sink refused a piece. Writing it
// twice gives the same content.
using ContentWriter = std::function<bool(const TextSink& sink)>;

// The content a writer makes, whole in one text, for those who want it in memory.
std::string WholeContent(const ContentWriter& content);

// Puts content in place of the regular file at path, or makes it: the text is written to a
// temporary file in the same folder, which replaces the file, with its owner, extended attributes
// (access control lists among them) and permission bits, only once written and closed without
// error; a failure then leaves the old file whole and no temporary behind. Where the folder takes
// no new file, or the temporary cannot take all of that, and where the file has more names than
// one (hard links), the file is written in place, once the room for the content is taken, so
// that a full disk leaves it whole too. A symbolic link, also one that names nothing yet, is
// written through to the path it names and stays a link. Anything but a regular file (a folder,
// FIFO, device, socket) is never replaced. Returns false on any failure. The content is written
// as it is made, so it is never held whole; writing in place makes it twice, the first time to
// learn its size.
bool ReplaceFileContent(const std::filesystem::path& path, const ContentWriter& content);
bool ReplaceFileContent(const std::filesystem::path& path, std::string_view content);

// The message that reports a Create: "Created File: " and the name, with the warning line when
// sections are in error, or the write error. Never cut: the message box wraps it.
std::string CreateMessage(Language language, std::string_view fileName, bool written,
                          bool sectionsInError);

}  // namespace quillon::geometry_file

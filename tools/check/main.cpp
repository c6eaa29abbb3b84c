// quillon-check FILE...: the reader, or the import of a drawing, and the gap list of the preview
// on the command line.

#include <algorithm>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/check/file_check.h"

namespace {

// Printed on stdout before the help text, and on stderr after each command-line error, which exits
// with 2.
constexpr std::string_view Usage = "usage: quillon-check [--help] [--] FILE...\n";

constexpr std::string_view Help =
    "Reads each Geometry File, or drawing (FILE.dxf), as Quillon's LOAD does and lists what\n"
    "keeps it from being whole,\n"
    "one line each as FILE:LINE: text (LINE 0 where no line applies):\n"
    "  every line the reader passed over, and why;\n"
    "  every gap the preview lists: nodes without coordinates, elements without end nodes or\n"
    "  whose nodes have no coordinates, elements in no element group, elements beyond the\n"
    "  largest maximum element index of the materials, and each section the file's error block\n"
    "  would list;\n"
    "  whether the structure can stand, from its nodes with coordinates and its elements between\n"
    "  them as pin-jointed bars, held by its restraints and by elastic supports of a non-zero\n"
    "  constant: every element whose end nodes coincide (\"Element 7 has zero length\"); the\n"
    "  number of mechanisms, ways it can move without straining any bar that its initial axial\n"
    "  forces do not stiffen (\"2 mechanisms: the structure can move without straining any\n"
    "  bar\"); and the nodes that move in them (\"Nodes 3 to 4, 9 can move in a mechanism\").\n"
    "Then one summary line per file: FILE: complete, FILE: incomplete, ... or FILE: not loaded.\n"
    "A complete file that has bars also says how it stands: \"stable\" (no mechanism), or "
    "\"stable\n"
    "under its initial axial forces\" (they stiffen every mechanism it would have, as tension\n"
    "does a cable), then \"statically determinate\" or \"statically indeterminate to degree\n"
    "S\", S the states of self-stress: the bars and springs beyond those needed to hold it.\n"
    "\n"
    "Exit status: 0 when every file is complete; 1 when a file has gaps (mechanisms among them)\n"
    "or passed-over lines;\n"
    "2 when a file cannot be loaded, or memory runs short checking it (the other files are still\n"
    "checked), or the command line is wrong.\n";

}  // namespace

// Arguments are read left to right. "--help" or "-h" prints help and exits 0 at once, even after
// file names. After "--", every argument is a file name, including ones that begin with '-'.
int main(int argc, char** argv) {
    std::vector<std::string> files;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (!optionsEnded && (argument == "--help" || argument == "-h")) {
            std::cout << Usage << '\n' << Help;
            return 0;
        }
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && argument.size() > 1 && argument.front() == '-') {
            std::cerr << "quillon-check: unknown option " << argument << '\n' << Usage;
            return 2;
        } else {
            files.emplace_back(argument);
        }
    }
    if (files.empty()) {
        std::cerr << "quillon-check: no file given\n" << Usage;
        return 2;
    }
    // FileState values rise with severity (Complete 0, Incomplete 1, NotLoaded 2), so the largest
    // decides the exit status. For example, one unloadable file among complete ones gives 2. Every
    // file is still checked, because the loop never stops early.
    int status = 0;
    for (const std::string& file : files) {
        status = std::max(status, static_cast<int>(quillon::check::CheckFile(file, std::cout)));
    }
    return status;
}

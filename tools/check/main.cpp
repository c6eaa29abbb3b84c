// quillon-check FILE...: the reader and the gap list of the preview on the command line.

#include <algorithm>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/check/file_check.h"

namespace {

constexpr std::string_view Usage = "usage: quillon-check [--help] [--] FILE...\n";

constexpr std::string_view Help =
    "Reads each Geometry File as Quillon's LOAD does and lists what keeps it from being whole,\n"
    "one line each as FILE:LINE: text (LINE 0 where no line applies):\n"
    "  every line the reader passed over, and why;\n"
    "  every gap the preview lists: nodes without coordinates, elements without end nodes or\n"
    "  whose nodes have no coordinates, elements in no element group, elements beyond the\n"
    "  largest maximum element index of the materials, and each section the file's error block\n"
    "  would list.\n"
    "Then one summary line per file: FILE: complete, FILE: incomplete, ... or FILE: not loaded.\n"
    "\n"
    "Exit status: 0 when every file is complete; 1 when a file has gaps or passed-over lines;\n"
    "2 when a file cannot be loaded, or memory runs short checking it (the other files are still\n"
    "checked), or the command line is wrong.\n";

}  // namespace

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
    int status = 0;
    for (const std::string& file : files) {
        status = std::max(status, static_cast<int>(quillon::check::CheckFile(file, std::cout)));
    }
    return status;
}

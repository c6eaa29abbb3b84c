/*
 * Checks the text CreateMessage builds after a write, in English and Romanian, from the path, the
 * write outcome and whether any sections were in error. The path is cut at its first NUL, trailing
 * blanks are dropped, and a path of any length appears in full.
 */
#include <gtest/gtest.h>

#include <string>

#include "geometry_file/writer.h"

namespace quillon::geometry_file {
namespace {

TEST(CreateMessageTest, ReportsTheOutcomeInTheLanguageOfTheRun) {
    struct Case {
        Language MessageLanguage;
        bool Written;
        bool SectionsInError;
        std::string Expected;
    };
    // Each case passes "/data/frame.dat   " and expects no trailing blanks. A failed write gives
    // only the write-error line, even when SectionsInError is true.
    const Case cases[] = {
        {Language::English, true, false, "Created File: /data/frame.dat"},
        {Language::English, true, true,
         "Created File: /data/frame.dat\nWARNING: ERRORS in Inputed Data!"},
        {Language::English, false, true, "Write Error on File: /data/frame.dat"},
        {Language::Romanian, true, false, "Fisier creat: /data/frame.dat"},
        {Language::Romanian, true, true,
         "Fisier creat: /data/frame.dat\nATENTIE: ERORI in Datele de intrare!"},
        {Language::Romanian, false, false, "Eroare de scriere in fisierul: /data/frame.dat"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            CreateMessage(c.MessageLanguage, "/data/frame.dat   ", c.Written, c.SectionsInError),
            c.Expected);
    }
    // The nine bytes "a.dat\0old" must end at the NUL, giving just "a.dat".
    EXPECT_EQ(CreateMessage(Language::English, std::string("a.dat\0old", 9), true, false),
              "Created File: a.dat");
}

TEST(CreateMessageTest, IsNeverCutHoweverLongThePath) {
    // The 300-character folder makes a path of 311 characters, which must come back unshortened in
    // all three messages.
    const std::string name = "/" + std::string(300, 'p') + "/frame.dat";
    EXPECT_EQ(CreateMessage(Language::English, name, true, true),
              "Created File: " + name + "\nWARNING: ERRORS in Inputed Data!");
    EXPECT_EQ(CreateMessage(Language::Romanian, name, true, true),
              "Fisier creat: " + name + "\nATENTIE: ERORI in Datele de intrare!");
    EXPECT_EQ(CreateMessage(Language::English, name, false, false), "Write Error on File: " + name);
}

}  // namespace
}  // namespace quillon::geometry_file

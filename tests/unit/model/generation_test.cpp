#include "model/generation.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace quillon::model {
namespace {

std::string Describe(const std::vector<GeneratedNode>& nodes) {
    std::string text;
    for (const GeneratedNode& node : nodes) {
        text += std::to_string(node.Node) + ":";
        for (float c : node.Coordinate) {
            text += " " + std::to_string(c);
        }
        text += ";";
    }
    return text;
}

TEST(NodesBetween, PlacesEveryStepOnTheLineBelowTheLastNode) {
    struct Case {
        int From, To, Step;
        std::string Expected;
    };
    const Case cases[] = {
        {1, 5, 1,
         "2: 2.500000 -1.000000 0.000000;3: 5.000000 -2.000000 0.000000;"
         "4: 7.500000 -3.000000 0.000000;"},
        {1, 5, 2, "3: 5.000000 -2.000000 0.000000;"},
        // A step that reaches the last node exactly or passes it gives nothing more.
        {1, 5, 4, ""},
        {1, 5, 7, ""},
        {4, 5, 1, ""},
        // A step past the largest node number does not wrap round.
        {1, 2147483647, 2147483647, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Describe(NodesBetween(c.From, c.To, c.Step, {0, 0, 0}, {10, -4, 0})), c.Expected)
            << c.From << " " << c.To << " " << c.Step;
    }
}

std::string Describe(const std::optional<std::vector<GeneratedElement>>& elements) {
    if (!elements) {
        return "none";
    }
    std::string text;
    for (const GeneratedElement& e : *elements) {
        text += std::to_string(e.Element) + "(" + std::to_string(e.LeftNode) + "," +
                std::to_string(e.RightNode) + ")";
    }
    return text;
}

TEST(RepeatedElements, ShiftsNumbersAndEndNodesOrGivesNothing) {
    // Elements 1 and 2 have end nodes (1, 2) and (2, 3); element 3 has none.
    const std::map<int, std::pair<int, int>> given = {{1, {1, 2}}, {2, {2, 3}}};
    auto endNodes = [&given](int element) -> std::optional<std::pair<int, int>> {
        const auto found = given.find(element);
        return found == given.end() ? std::nullopt : std::optional(found->second);
    };
    struct Case {
        Repetition Asked;
        std::string Expected;
    };
    const Case cases[] = {
        {{1, 2, 2, 2, 2}, "3(3,4)4(4,5)5(5,6)6(6,7)"},
        {{1, 1, 3, 1, 1}, "2(2,3)3(3,4)4(4,5)"},
        // The last element or node of the problem may be reached, not passed.
        {{1, 2, 3, 2, 2}, "3(3,4)4(4,5)5(5,6)6(6,7)7(7,8)8(8,9)"},
        {{1, 2, 3, 2, 3}, "none"},
        {{1, 2, 4, 2, 1}, "none"},
        // A source without end nodes, a run backwards or out of range, no repetition.
        {{2, 3, 1, 2, 1}, "none"},
        {{2, 1, 1, 2, 1}, "none"},
        {{0, 1, 1, 2, 1}, "none"},
        {{1, 2, 0, 2, 1}, "none"},
        // Steps that would run below the first element or node.
        {{2, 2, 1, -2, 0}, "none"},
        {{1, 1, 1, 1, -2}, "none"},
        // More elements than the problem has, even in range.
        {{1, 1, 9, 0, 0}, "none"},
        {{1, 1, 2147483647, 1, 0}, "none"},
    };
    for (const Case& c : cases) {
        const Repetition& r = c.Asked;
        EXPECT_EQ(Describe(RepeatedElements(r, 8, 9, endNodes)), c.Expected)
            << r.First << " " << r.Last << " " << r.Times << " " << r.ElementStep << " "
            << r.NodeStep;
    }
}

}  // namespace
}  // namespace quillon::model

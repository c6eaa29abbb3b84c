#pragma once

#include "app/language.h"
#include "dialogs/common_texts.h"

namespace quillon::app {

// Captions are the same in both languages.
inline constexpr std::string_view MainMessageCaption = "Main Message";
inline constexpr std::string_view InitialTimeCaption = "VOR Create Message";
inline constexpr std::string_view CreateMessageCaption = "Create Message";

inline constexpr BilingualText ElementCountTooSmall{
    "The Number of Elements must be greater than or equal to the Number of Nodes -1.",
    "Numarul elementelor trebuie sa fie mai mare sau egal cu Numarul nodurilor -1."};

inline constexpr BilingualText MaxIncidentElementsOdd{
    "The Maximum Incident Elements must be an even number.",
    "Numarul maxim de elemente incidente in nod trebuie sa fie numar par."};

inline constexpr BilingualText ProblemTooLarge{
    "The problem is too large: at most 10000000 nodes, 10000000 elements and 1000 incident "
    "elements per node.",
    "Problema este prea mare: cel mult 10000000 noduri, 10000000 elemente si 1000 elemente "
    "incidente in nod."};

inline constexpr BilingualText NotEnoughMemory{
    "Not enough memory for a problem of this size.",
    "Memorie insuficienta pentru o problema de aceasta marime."};

inline constexpr BilingualText QuitWithoutSaving{
    "Warning: Changes Not Saved!\nWould You Like to Quit Anyway?",
    "Atentie: Schimbarile nu sunt salvate!\nVreti sa iesiti oricum?"};

inline constexpr BilingualText LoadWithoutSaving{
    "Warning: Changes Not Saved!\nWould You Like to Load Anyway?",
    "Atentie: Schimbarile nu sunt salvate!\nVreti sa incarcati oricum?"};

inline constexpr BilingualText CannotLoadFile{"Cannot Load File: ",
                                              "Fisierul nu poate fi incarcat: "};

// After a load that passed over lines: LoadedFileReport, the path, LinesPassedOver, then the line
// numbers with runs joined by the word of LineRunJoiner ("17, 24 to 26").
inline constexpr BilingualText LoadedFileReport{"Loaded File: ", "Fisier incarcat: "};
inline constexpr BilingualText LinesPassedOver{"\nWARNING: Lines Passed Over: ",
                                               "\nATENTIE: Linii ignorate: "};
using dialogs::LineRunJoiner;
using dialogs::MostLineRunsNamed;

// After a drawing was imported, its lines joined by "\n": ImportedDrawing and the path; the
// counts of nodes and elements; the lines dropped, when any were; the entities not read, when any
// were; where more than one layer holds lines, each layer's range of elements, at most
// MostLayersNamed of them and then "...". Each line is its pieces with the values between them.
inline constexpr BilingualText ImportedDrawing{"Imported Drawing: ", "Desen importat: "};
inline constexpr BilingualText NodesAndElements[] = {
    {"", ""}, {" Nodes, ", " noduri, "}, {" Elements", " elemente"}};
inline constexpr BilingualText LinesDropped[] = {
    {"Dropped: ", "Eliminate: "},
    {" Zero-Length and ", " linii de lungime zero si "},
    {" Duplicate Lines", " linii duble"}};
inline constexpr BilingualText EntitiesNotRead[] = {{"Not Read: ", "Necitite: "},
                                                    {" Other Entities", " alte entitati"}};
inline constexpr BilingualText LayerElements[] = {
    {"Layer ", "Stratul "}, {": Elements ", ": elementele "}, {" to ", " la "}, {"", ""}};
inline constexpr int MostLayersNamed = 20;

inline constexpr BilingualText InitialTimeShouldBeZero{"This value should be 0",
                                                       "Aceasta valoare trebuie sa fie 0"};

}  // namespace quillon::app

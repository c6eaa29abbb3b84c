# Writes OUTPUT: a C++ source that holds every file of INPUTS as a string.
set(body "#include \"resources/dialog_template_texts.h\"\n\nnamespace quillon::resources {\n\nnamespace {\nconstexpr std::string_view Texts[] = {\n")
string(REPLACE "|" ";" INPUTS "${INPUTS}")
foreach(input IN LISTS INPUTS)
    file(READ ${input} content)
    string(APPEND body "R\"QUILLONTPL(${content})QUILLONTPL\",\n")
endforeach()
string(APPEND body "};\n}  // namespace\n\nstd::span<const std::string_view> DialogTemplateTexts() { return Texts; }\n\n}  // namespace quillon::resources\n")
file(WRITE ${OUTPUT} "${body}")

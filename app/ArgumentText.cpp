#include "app/ArgumentText.h"

#include "platform/TermCsv.h"

namespace tilefall {

CLI::Validator ArgumentText::Utf8() {
    return CLI::Validator(
        [](std::string& value) {
            return platform::TermCsv::IsValidUtf8(value) ? std::string() : std::string("not valid UTF-8");
        },
        "", "UTF8");  // no mark in the help: every option takes text
}

void ArgumentText::RequireUtf8(CLI::App& app) {
    for (CLI::Option* option : app.get_options([](CLI::Option*) { return true; }))
        if (option->get_type_size_max() > 0) option->check(Utf8());  // flags take no argument
    for (CLI::App* command : app.get_subcommands([](CLI::App*) { return true; })) RequireUtf8(*command);
}

}  // namespace tilefall

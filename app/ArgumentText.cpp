#include "app/ArgumentText.h"

#include "platform/TermCsv.h"

namespace tilefall {

CLI::Validator ArgumentText::Utf8() {
    return CLI::Validator(
        [](std::string& value) {
            return platform::TermCsv::IsValidUtf8(value) ? std::string() : std::string("not valid UTF-8");
        },
        "UTF-8", "UTF8");
}

void ArgumentText::RequireUtf8(CLI::App& app) {
    for (CLI::Option* option : app.get_options([](CLI::Option*) { return true; })) option->check(Utf8());
    for (CLI::App* command : app.get_subcommands([](CLI::App*) { return true; })) RequireUtf8(*command);
}

}  // namespace tilefall

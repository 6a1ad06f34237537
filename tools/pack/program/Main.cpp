/*
 * Runs the packer from the command line: a wrong number of arguments exits with 2, refused content
 * or an exception with 1, success with 0.
 */
#include <fstream>
#include <iostream>

#include "engine/base/Strings.h"
#include "pack/PackContent.h"

namespace {

/// Tells the build which files the stamp depends on, in the syntax of make.
void WriteStamp(const std::string& stamp, const std::vector<std::filesystem::path>& inputs) {
    // Make separates names by spaces, so a space within a path needs a backslash.
    const auto escaped = [](const std::string& path) { return Vorlen::ReplaceAll(path, " ", "\\ "); };
    std::ofstream dependencies(stamp + ".d");
    dependencies << escaped(stamp) << ':';
    for (const auto& input : inputs) dependencies << ' ' << escaped(absolute(input));
    dependencies << '\n';
    // The stamp itself is written after its dependencies.
    std::ofstream(stamp) << "packed\n";
}

}  // namespace

int main(int count, char** arguments) {
    if (count != 3 && count != 4) {
        std::cerr << "usage: vorlen-pack CONTENT_FOLDER APPLICATION_FOLDER [STAMP_FILE]\n";
        return 2;
    }
    try {
        const auto result = Vorlen::Pack::PackContent(arguments[1], arguments[2]);
        for (const std::string& refusal : result.refusals) std::cerr << refusal << '\n';
        // Refusals leave before the stamp is written, so it never marks a refused run as packed.
        if (!result.refusals.empty()) return 1;
        if (count == 4) WriteStamp(arguments[3], result.inputs);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "vorlen-pack: " << error.what() << '\n';
        return 1;
    }
}

// libFuzzer on one reader: quarvel-fuzz READER CORPUS-FOLDER [libFuzzer's options]
// With a file in place of the folder it runs that one input; without arguments it lists the readers.
#include "soak/readers/readers.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>

extern "C" int LLVMFuzzerRunDriver(int* count, char*** arguments,
                                   int (*run)(const std::uint8_t*, std::size_t));

namespace quarvel::soak {
namespace {

/// libFuzzer's callback has no other way to it.
const Reader* chosenReader = nullptr;

int runInput(const std::uint8_t* bytes, std::size_t size) {
    if (const auto fault = chosenReader->check({reinterpret_cast<const char*>(bytes), size})) {
        std::cerr << chosenReader->name << ": " << *fault << '\n';
        std::abort();
    }
    return 0;
}

void writeSamples(const Reader& reader, const std::filesystem::path& corpus) {
    std::filesystem::create_directories(corpus);
    int number = 0;
    for (const std::string& sample : reader.samples())
        std::ofstream(corpus / ("sample" + std::to_string(++number))) << sample;
}

int fuzz(int count, char** arguments) {
    for (const Reader& reader : allReaders()) {
        if (count == 1)
            std::cout << reader.name << '\n';
        else if (count >= 3 && reader.name == arguments[1])
            chosenReader = &reader;
    }
    if (count == 1)
        return 0;
    if (!chosenReader) {
        std::cerr << "usage: quarvel-fuzz READER CORPUS-FOLDER|INPUT-FILE [libFuzzer's options]\n";
        return 2;
    }
    if (!std::filesystem::is_regular_file(arguments[2]))
        writeSamples(*chosenReader, arguments[2]);

    arguments[1] = arguments[0];
    ++arguments;
    --count;
    return LLVMFuzzerRunDriver(&count, &arguments, runInput);
}

} // namespace
} // namespace quarvel::soak

int main(int argumentCount, char** arguments) {
    return quarvel::soak::fuzz(argumentCount, arguments);
}

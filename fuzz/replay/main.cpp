// Stands in for libFuzzer in ordinary builds: runs a fuzz target once on each file of a directory.
#include <QDir>

#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv)
{
    const QFileInfoList inputs = argc == 2 ? QDir(argv[1]).entryInfoList(QDir::Files) : QFileInfoList();
    for (const QFileInfo& input : inputs) {
        std::fprintf(stderr, "%s\n", qPrintable(input.fileName()));
        QFile file(input.filePath());
        if (!file.open(QIODevice::ReadOnly))
            return EXIT_FAILURE;
        const QByteArray bytes = file.readAll();
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    return inputs.isEmpty() ? EXIT_FAILURE : EXIT_SUCCESS;
}

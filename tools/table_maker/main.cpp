// make_tables DIRECTORY: writes a full set of codec tables, trained on a page of its own drawing.
//
// A first run installs the tables and never replaces them, and stored images can be decoded only with the
// tables that coded them. So a change to what this program writes is a change of format.
#include "imaging/bilevel/format/tables.h"
#include "tools/encoder/blocks.h"
#include "tools/encoder/symbols.h"
#include "tools/table_maker/codebook.h"
#include "tools/table_maker/models.h"
#include "tools/table_maker/training_page.h"

#include <QDir>
#include <QSaveFile>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace korva {
namespace {

void Train(const BilevelCode& code, CodecTables& tables)
{
    const BlockFamily& family = code.family;
    const QImage page = DrawTrainingPage(&family == &kFamily200 ? 200 : 300);
    const std::vector<PageBlock> blocks = BilevelPage(page).Blocks(family, 0, page.height());
    TrainCodebook(family, blocks, tables);
    AssignContexts(family, tables);
    TrainModels(family, SymbolsOf(Quantizer(family, tables).Match(blocks), code), page.width(), tables);
}

bool Write(const QDir& directory, const TableFile& table)
{
    QSaveFile file(directory.filePath(table.name));
    bool written = file.open(QIODevice::WriteOnly);
    for (const auto& [offset, bytes] : table.pieces) {
        written =
            written && file.seek(offset) &&
            file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)) == std::ssize(bytes);
    }
    if (written && file.commit())
        return true;
    std::fprintf(stderr, "%s: %s\n", qPrintable(file.fileName()), qPrintable(file.errorString()));
    return false;
}

bool MakeTables(const QDir& directory)
{
    directory.mkpath(".");
    // The files of a deep code include the one that its base code needs.
    for (const BilevelCode& code : kBilevelCodes) {
        if (!code.deep)
            continue;
        const auto tables = std::make_unique<CodecTables>();
        Train(code, *tables);
        for (const TableFile& table : TableFiles(code, *tables)) {
            if (!Write(directory, table))
                return false;
        }
    }
    return true;
}

} // namespace
} // namespace korva

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("Usage: make_tables DIRECTORY\n", stderr);
        return EXIT_FAILURE;
    }
    return korva::MakeTables(QDir(QFile::decodeName(argv[1]))) ? EXIT_SUCCESS : EXIT_FAILURE;
}

/*
 * Joins libFuzzer's entry point to the target's TestOneInput. The sandbox and its drive are set up
 * once, before the first input, so files that one input leaves there are seen by the next.
 */
#include "fuzz/support/fuzzer.h"

#include "tests/sandbox/sandbox.h"

#include <QApplication>

namespace korva::fuzz {

void RequireApplication()
{
    // QApplication keeps a reference to the count, which must therefore outlive it.
    static int argumentCount = 0;
    [[maybe_unused]] static const auto* application = new QApplication(argumentCount, nullptr);
}

void Require(bool property, const char* description)
{
    if (!property)
        qFatal("Does not hold: %s", description);
}

} // namespace korva::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const korva::test::Sandbox sandbox;
    [[maybe_unused]] static const bool installed = (korva::test::InstallDrive(), true);
    korva::fuzz::TestOneInput(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}

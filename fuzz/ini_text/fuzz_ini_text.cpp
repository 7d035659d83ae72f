// Any bytes as an INI file, and its last bytes as a value to store in it.
#include "fuzz/support/fuzzer.h"
#include "platform/ini_text.h"
#include "platform/text.h"

void korva::fuzz::TestOneInput(const QByteArray& input)
{
    const IniText before(input);
    Require(before.Contents() == input, "reading loses no byte");

    IniText edited = before;
    // `before` stays as it was read, to be compared with the edited text below.
    edited.Set("Fuzz", "Key", input.right(24));
    const IniText after(edited.Contents());
    Require(after.Value("Fuzz", "Key") == edited.Value("Fuzz", "Key"), "a written value is read back");
    for (const QByteArray& section : before.Sections()) {
        for (const QByteArray& key : before.Keys(section)) {
            // The section is left out in any spelling of its case, since the edit may have changed
            // a key in it.
            if (section.toLower() != "fuzz")
                Require(after.Value(section, key) == before.Value(section, key),
                        "other keys keep their values");
            // The result is dropped, as this only has to run without a crash. Each key that Keys
            // lists must have a value, which is dereferenced unchecked.
            Format(DecodeText(*before.Value(section, key)), "text", LeadingNumber(DecodeText(key)));
        }
    }
}

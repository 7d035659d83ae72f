// Any bytes as a script file, built as each kind of script, and as a text to send.
#include "fuzz/support/fuzzer.h"
#include "include/text_field.h"
#include "platform/files.h"
#include "script/engine/script.h"

void korva::fuzz::TestOneInput(const QByteArray& input)
{
    const QString directory = "C:\\KORVA\\COMM\\";
    // Both files are emptied first, so nothing from an earlier input is left in them.
    for (const char* name : {"modems.ini", "networks.ini"})
        Require(TruncateFile(directory + name) && AppendToFile(directory + name, input),
                "the file is written");
    CommDialInfo dial{};
    CommNetInfo net{};
    SetField(dial.PhoneNumber, input.right(8).toStdString());
    // The password looks like an escape and a placeholder, so a substitution that also went over
    // the inserted value would show in the check below.
    SetField(net.NetPassword, "\\013${x}$[");

    for (const ScriptKind kind :
         {ScriptKind::Dial, ScriptKind::Logon, ScriptKind::Relogon, ScriptKind::Hangup}) {
        const bool ofModem = kind == ScriptKind::Dial || kind == ScriptKind::Hangup;
        // Errors are cleared for each kind, or one reported by an earlier build would count
        // against this one.
        Errors().Reset();
        const Result result = Script().buildScript(
            {kind, directory, ofModem ? "Direct Connection" : "Direct9600", &dial, &net});
        Require(result.code <= ComCode::Ok, "a build gives no outcome");
        Require(!result.IsOk() || !Errors().HoldsError(), "a build that reports an error fails");
    }

    const ScriptFile file{{}, IniText(input)};
    const ScriptRequest logon{.kind = ScriptKind::Logon, .net = &net};
    // The placeholder comes last, so whatever the input's bytes turn into, the password must be
    // the end of both forms. A text whose substitution fails is not checked.
    ScriptText text(input.right(64) + " ${NetPassword}");
    Prompt prompt;
    if (Subber(file, "Direct", logon).SubstituteSend(text, prompt).IsOk()) {
        Require(text.Bytes().endsWith(net.NetPassword), "the password is sent as it is stored");
        Require(text.LogForm().endsWith("**********"), "the password is not logged");
    }
}

/*
 * Decides which screen the host is showing, from the state string in the header or, without one,
 * from phrases among the grid's characters. ClassifyScreen chooses between two table searches, and
 * each gives the type of the first row that agrees, or Unknown. A state that fits no row is not
 * looked up by text afterwards. Nothing is remembered between calls, so the result depends only on
 * the input and the order of the rows.
 */
#include "app/session/screen_type.h"

#include <string_view>

namespace korva {
namespace {

using enum ScreenType;

// The text must occur exactly, with its case and double spaces. By the order of the rows, a screen
// with both "RESEARCH SESSION SUMMARY" and "Please type your personal identification number" is a
// SessionSummary.
struct TextRule {
    ScreenType type;
    std::string_view text;
};

// In both tables the first rule that applies wins.
constexpr TextRule kTextRules[] = {
    {LibrarySelection, "Please ENTER the NAME (only one) of the library"},
    {DeferredDelivery, "Deferred Document Delivery"},
    {StartDelivery, "Start Document Delivery"},
    {DeliveryToPrinter, "Document delivery to your attached printer"},
    {PrinterAttention, "PRINTER ATTENTION REQUIRED:"},
    {InterruptedDelivery, "Interrupted Document Delivery"},
    {SessionSummary, "RESEARCH SESSION SUMMARY"},
    {LogonId, "does not appear to be a valid personal identification"},
    {LogonId, "Please type your personal identification number"},
    {EndOfConnection, "Sorry.  We have to end your telephone connection"},
    {EndOfConnection, "Sign off: "},
    {ClientId, "1...5...10...15"},
    {DelayedDelivery, "Delayed Document Delivery"},
    {FileSelection, "FILES - PAGE"},
    {FileSelection, "Please ENTER the NAME (only one) of the file you want to search"},
    {SearchRequest, "Please type your search request then press"},
    {SearchRequest, "Please enter the modification to your search request"},
    {DeliveryOption, "Choosing a Document Delivery Option"},
    {ConfirmOrder, "Confirming Your Document Delivery Order"},
    {OrderConfirmed, "You have confirmed your document delivery order."},
    {ResumeResearch, "If you want to continue this research, or"},
    {ConfirmSignOff, "If you do not want to end this research session, press the SIGN OFF key again"},
    {ImagesUnavailable, "The IMAGE VIEWING feature is temporarily not available."},
    {PricingOptions, "PREFERRED PRICING OPTIONS"},
    {LibraryPassword, "Please enter the private Library password"},
};

// Which states a rule is for. Unlike a pattern, it needs the state to reach its last character.
constexpr std::string_view kBeginsFF = "FF";
constexpr std::string_view kSeventhF = "XXXXXXF";
// A state that meets this but fits none of its rows goes on to the later conditions: "000000FC"
// ends as ClientId under kSixth0.
constexpr std::string_view kSeventhFC = "XXXXXXFC";
// The rows for this condition, like those for kSixth8, close with an empty pattern that agrees
// with everything, so such a state never gets as far as kOtherwise.
constexpr std::string_view kSixth0 = "XXXXX0";
constexpr std::string_view kSixth8 = "XXXXX8";
// Agrees with every state. Its rows see only what is left by then: states shorter than six
// characters, or with a sixth character other than 0 and 8.
constexpr std::string_view kOtherwise = "";

// A row applies when the state meets both the condition and the pattern. Whatever the state has
// beyond the end of the pattern is ignored.
struct StateRule {
    std::string_view condition;
    std::string_view pattern;
    ScreenType type;
};

// The groups must keep their order. "0000B0FC" is an Interlude because the rows for kSeventhFC
// come early; if those for kSixth0 came first, their closing row would make it Unknown.
constexpr StateRule kStateRules[] = {
    {kBeginsFF, "FF0014", LibraryPassword},
    {kBeginsFF, "FF001C", LibraryPassword},
    {kBeginsFF, "FF0020", LibraryPassword},
    {kBeginsFF, "FF0024", LibraryPassword},
    {kBeginsFF, "FF0028", LibraryPassword},
    {kBeginsFF, "FF002C", LibraryPassword},
    {kBeginsFF, "FF0030", LibraryPassword},
    {kBeginsFF, "FF0034", LibraryPassword},
    {kBeginsFF, "FF0038", LibraryPassword},
    {kBeginsFF, "FF003C", LibraryPassword},
    {kBeginsFF, "FF0040", LibraryPassword},
    {kSeventhF, "XXXXXXF6", Interlude},
    {kSeventhF, "XXXXXXF8", LogonId},
    {kSeventhF, "XXXXXXFA", Interlude},
    {kSeventhFC, "001000FC", PricingOptions},
    {kSeventhFC, "800006FC", SessionSummary},
    {kSeventhFC, "000006FC", SessionSummary},
    {kSeventhFC, "XXB400FC", Interlude},
    {kSeventhFC, "XXXXB0FC", Interlude},
    {kSeventhFC, "XXXXDXFC", OrderConfirmed},
    {kSeventhFC, "XXXXABFC", DeliveryStep},
    {kSeventhFC, "XXXXACFC", DeliveryStep},
    {kSeventhFC, "XXXXADFC", ConfirmOrder},
    {kSeventhFC, "XXXXAEFC", DeliveryOption},
    {kSeventhFC, "XXXXAFFC", DeliveryFormat},
    {kSeventhFC, "000010FC", DeferredDelivery},
    {kSeventhFC, "800004FC", StartDelivery},
    {kSeventhFC, "X000A9FC", InterruptedDelivery},
    {kSeventhFC, "X000E0FC", StartDelivery},
    {kSeventhFC, "X000E1FC", DeferredDelivery},
    {kSeventhFC, "X000E2FC", InterruptedDelivery},
    {kSeventhFC, "X000E3FC", DelayedDelivery},
    {kSeventhFC, "X000E4FC", PrinterAttention},
    {kSeventhFC, "X000E7FC", DeliveryToPrinter},
    {kSixth0, "FF0000", LogonId},
    {kSixth0, "XX00F0", ResumeResearch},
    {kSixth0, "000000", ClientId},
    {kSixth0, "04000000", LibrarySelection},
    {kSixth0, "08000000", FileSelection},
    {kSixth0, "0C0000", SearchRequest},
    {kSixth0, "40XX00", SearchRequest},
    {kSixth0, "140010", SearchRequest},
    {kSixth0, "800000", ConfirmSignOff},
    {kSixth0, "XXXXA000", PrinterAttention},
    {kSixth0, "XX8430", LibraryPassword},
    {kSixth0, "", Unknown},
    {kSixth8, "FF0008", LogonId},
    {kSixth8, "000008", ClientId},
    {kSixth8, "800008", EndOfConnection},
    {kSixth8, "XXXX98", EndOfConnection},
    {kSixth8, "200048", ImagesUnavailable},
    {kSixth8, "100008", SearchRequest},
    {kSixth8, "44XX08", SearchRequest},
    {kSixth8, "080008", LibraryPassword},
    {kSixth8, "", Unknown},
    {kOtherwise, "000004", ClientId},
    {kOtherwise, "14000C", SearchRequest},
    {kOtherwise, "140014", SearchRequest},
    {kOtherwise, "XXXXB400", Interlude},
    {kOtherwise, "XXXXB500", Interlude},
    {kOtherwise, "XXXXAA00", PrinterAttention},
    {kOtherwise, "200044", ImagesUnavailable},
    {kOtherwise, "20004C", ImagesUnavailable},
    {kOtherwise, "20004E", ImagesUnavailable},
    {kOtherwise, "200064", ImagesUnavailable},
    {kOtherwise, "0000EB", ImagesUnavailable},
    {kOtherwise, "XXXX8E", ImagesUnavailable},
    {kOtherwise, "040004", LibraryPassword},
    {kOtherwise, "XX842C", LibraryPassword},
};

// Over the shorter of the two; an X stands for any character.
bool MatchCsmState(const QString& state, std::string_view pattern)
{
    // Stopping at the shorter one lets the six characters "040000" agree with the pattern
    // "04000000". An empty pattern agrees with any state.
    for (qsizetype index = 0; index < std::min<qsizetype>(state.size(), std::ssize(pattern)); ++index) {
        if (pattern[index] != 'X' && state[index] != QLatin1Char(pattern[index]))
            return false;
    }
    return true;
}

bool ScreenContains(const QByteArray& characters, std::string_view text)
{
    return characters.contains(QByteArrayView(text.data(), std::ssize(text)));
}

ScreenType ClassifyByState(const QString& state)
{
    for (const auto& [condition, pattern, type] : kStateRules) {
        // The length is tested separately because MatchCsmState alone would accept a state that
        // ends before the character that the condition is about.
        if (state.size() >= std::ssize(condition) && MatchCsmState(state, condition) &&
            MatchCsmState(state, pattern))
            return type;
    }
    return Unknown;
}

// The bytes run on across the ends of rows, so a phrase that wraps is still found. An unwritten
// cell is a 0 byte and not a space, so one in the middle of a phrase prevents the match.
ScreenType ClassifyByText(const QByteArray& characters)
{
    for (const auto& [type, text] : kTextRules) {
        if (ScreenContains(characters, text))
            return type;
    }
    return Unknown;
}

} // namespace

// The steps of ordering a delivery and the interludes give true. StartDelivery and
// InterruptedDelivery give false, as do Unknown and every other type that is not in the list, so a
// new type gives false until it is added.
bool InterruptsDocument(ScreenType type)
{
    return IsOneOf(type, {DeliveryFormat, DeliveryOption, ConfirmOrder, OrderConfirmed, PrinterAttention,
                          DeliveryStep, Interlude, ImagesUnavailable});
}

ScreenType ClassifyScreen(const OlsInfo& header, const ScreenGrid& grid)
{
    // An empty state would agree with every pattern.
    const QString state = header.CsmStateInfo.value_or(QString());
    return state.isEmpty() ? ClassifyByText(grid.Characters()) : ClassifyByState(state);
}

} // namespace korva

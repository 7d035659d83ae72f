#include "clientck/selection/client_messages.h"

#include <algorithm>

namespace korva {
namespace {

struct Message {
    ClientText id;
    const char* text;
    BoxIcon icon = BoxIcon::Stop;
};

constexpr Message kMessages[] = {
    {ClientText::InvalidFirstColumn,
     "Error in %1\n\nThe FIRST_COLUMN entry is invalid.  The value must be set to 1 or 2."},
    {ClientText::DataFileNotOpened, "Error opening the following file for reading:\n%1"},
    {ClientText::BlankId, "Error in line %1 of %2\n\nClient ID field is blank."},
    {ClientText::BlankDescription, "Error in line %1 of %2\n\nClient Description field is blank."},
    {ClientText::DescriptionsCut,
     "Some of the Client Descriptions exceeded the maximum size of %1.  These fields will be truncated.",
     BoxIcon::None},
    {ClientText::NoSelection, "Error getting the listbox selection."},
    {ClientText::InvalidWindow, "Warning: The KORVA-VELMO window handle (on the command line) is invalid.",
     BoxIcon::None},
    {ClientText::AnswerNotDelivered, "Error attempting to lock global memory."},
    {ClientText::BadCommandLine,
     "Fatal Error running the Client Validation program.\n\nThe command line did not have the correct number "
     "of parameters."},
    {ClientText::NoAdminIni,
     "Fatal Error running the Client Validation program.\n\nCannot open the Admin Ini file specified in "
     "WIN.INI."},
    {ClientText::NoClientIni,
     "Fatal Error running the Client Validation program.\n\nCannot open the Client Validation Ini file which "
     "is specified in the Admin Ini file."},
    {ClientText::NoDataFile,
     "Fatal Error running the Client Validation program.\n\nCannot open the Client Data file which is "
     "specified in the Client Validation Ini file."},
    {ClientText::AnswerNotSent,
     "The selection will not actually be sent to the KORVA application due to invalid command line values."},
    {ClientText::DataFileNotNamed,
     "Fatal Error running the Client Validation program.\n\nThere is no DATA_FILE specified in your Client "
     "Validation Ini file."},
};

} // namespace

bool ShowClientMessage(ClientText id, const QString& first, const QString& second)
{
    const Message& message = *std::ranges::find(kMessages, id, &Message::id);
    QString text = message.text;
    if (text.contains("%2"))
        text = text.arg(first, second);
    else if (text.contains("%1"))
        text = text.arg(first);
    AppMessageBox(nullptr, text, kValidationTitle, BoxButtons::Ok, message.icon);
    return false;
}

} // namespace korva

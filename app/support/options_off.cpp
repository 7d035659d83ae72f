/*
 * Reads a section's list of switched-off options and disables the matching controls. Each such
 * control gets a StayDisabled filter, which undoes later attempts to enable it.
 */
#include "app/support/options_off.h"

#include "app/support/settings.h"
#include "platform/text.h"

#include <QEvent>
#include <QWidget>

namespace korva {
namespace {

class StayDisabled : public QObject {
public:
    // The control is the parent and so owns the filter, which is why Apply() keeps no pointer to
    // it.
    explicit StayDisabled(QWidget* control) : QObject(control)
    {
        control->setEnabled(false);
        control->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* control = static_cast<QWidget*>(watched);
        // Disabling sends another EnabledChange, but isEnabled() is false by then, so the
        // recursion stops there.
        if (event->type() == QEvent::EnabledChange && control->isEnabled())
            control->setEnabled(false);
        return false;
    }
};

} // namespace

OptionsOff::OptionsOff(const QString& section)
{
    const IniText text = Profile(Paths().optionsOff).Load();
    for (;;) {
        // The count so far is also the next key. Keys run "0", "1", "2" without gaps: with 0, 1
        // and 3 present, the name under 3 is not read.
        const auto name = text.RawValue(section.toUtf8(), QByteArray::number(names_.size()));
        if (!name || name->isEmpty())
            break;
        names_ << DecodeText(*name);
    }
}

void OptionsOff::Apply(std::initializer_list<Option> options) const
{
    for (const Option& option : options) {
        if (!Contains(option.name))
            continue;
        for (QWidget* control : option.controls)
            new StayDisabled(control);
    }
}

} // namespace korva

// The administrator's lists of the menu items and dialog controls that are switched off for good.
#pragma once

#include <QStringList>

#include <initializer_list>

class QWidget;

namespace korva {

class OptionsOff {
public:
    struct Option {
        const char* name;
        std::initializer_list<QWidget*> controls;
    };

    explicit OptionsOff(const QString& section);

    // Compared exactly: case and trailing blanks count.
    bool Contains(const QString& name) const { return names_.contains(name); }

    // Disables the controls of each listed option. They stay disabled whatever enables them later, so a
    // dialog's own rules need not know about the list.
    void Apply(std::initializer_list<Option> options) const;

private:
    QStringList names_;
};

} // namespace korva

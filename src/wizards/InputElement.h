// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The INPUT elements of the other-elements wizard: ten kinds, the fields each shows and the tag.
namespace InputElement {

enum Field {
    Name = 1 << 0,
    Value = 1 << 1,
    MaxLength = 1 << 2,
    Size = 1 << 3,
    Align = 1 << 4,
    Tab = 1 << 5,
    Checked = 1 << 6,
    Image = 1 << 7,
};

struct Kind {
    QString caption; // as shown in the kind tree
    QString type;    // the TYPE written
    int fields;      // the Field flags shown for it
};

// In tree order; the position is the kind number.
const QList<Kind> &kinds();
// Every field, for no kind chosen.
constexpr int allFields = Name | Value | MaxLength | Size | Align | Tab | Checked | Image;
int fieldsShown(int kind);

// Alignment items as listed ("do góry", ...), and the key letters of the hotkey list.
QStringList alignCaptions();
QStringList hotkeys();

struct Values {
    int kind = 0; // -1: none chosen
    QString name;
    QString value;
    int maxLength = 0;
    int size = 0;
    bool checked = false;
    bool tab = true;
    int align = -1; // index into alignCaptions(), -1: none chosen
    bool hotkey = false;
    QString key;    // empty: none chosen
    QString imageUrl;
};

// "<INPUT TYPE=\"...\" ...>" with the attributes in their fixed order; empty with no kind chosen.
QString tag(const Values &values);

} // namespace InputElement

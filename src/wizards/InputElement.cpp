// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizards/InputElement.h"

namespace InputElement {

namespace {
// Describes the ten INPUT kinds in a fixed list whose index is the kind number, with a Field mask
// telling the dialog which fields each kind shows, and builds the tag from Values. tag() tests
// kind numbers directly (0–2 and 9 text-like or image, 3 hidden, 4–5 checkbox and radio), so those
// numbers and the list order have to match. Field masks only steer the dialog; tag() applies its
// own per-kind rules.
constexpr int textLike = Name | Value | MaxLength | Size | Align | Tab;
constexpr int option = Name | Value | Checked | Align | Tab;
constexpr int button = Name | Value | Align | Tab;

struct AlignItem {
    const char *caption; // UTF-8
    const char *value;
};
// Values::align indexes this table: the caption is listed, the value is written.
constexpr AlignItem alignItems[] = {
    {"do góry", "TOP"},     {"na środek", "MIDDLE"}, {"do dołu", "BOTTOM"},
    {"do lewej", "LEFT"},   {"do prawej", "RIGHT"},
};

bool isTextOrImage(int kind)
{
    // Kinds 0–2 (text, textarea, password) and 9 (image).
    return kind <= 2 || kind == 9;
}
} // namespace

const QList<Kind> &kinds()
{
    // Built on first use and kept.
    static const QList<Kind> list = {
        {QStringLiteral("Pole edycyjne \"Text\""), QStringLiteral("TEXT"), textLike},
        {QStringLiteral("Pole \"Textarea\""), QStringLiteral("TEXTAREA"), textLike},
        {QStringLiteral("Pole hasła \"Password\""), QStringLiteral("PASSWORD"), textLike},
        {QStringLiteral("Element ukryty \"Hidden\""), QStringLiteral("HIDDEN"), Name | Value},
        {QStringLiteral("Opcja 1 \"CheckBox\""), QStringLiteral("CHECKBOX"), option},
        {QStringLiteral("Opcja 2 \"Radio\""), QStringLiteral("RADIO"), option},
        {QStringLiteral("Zwykły przycisk"), QStringLiteral("BUTTON"), button},
        {QStringLiteral("Przycisk \"Reset\""), QStringLiteral("RESET"), button},
        {QStringLiteral("Przycisk \"Submit\""), QStringLiteral("SUBMIT"), button},
        {QStringLiteral("Zatwierdzenie - obrazek"), QStringLiteral("IMAGE"),
         Name | Value | Image | MaxLength | Size},
    };
    return list;
}

int fieldsShown(int kind)
{
    // -1 or any other out-of-range kind shows every field.
    return kind >= 0 && kind < kinds().size() ? kinds()[kind].fields : allFields;
}

QStringList alignCaptions()
{
    QStringList list;
    for (const AlignItem &item : alignItems)
        list.append(QString::fromUtf8(item.caption));
    return list;
}

QStringList hotkeys()
{
    QStringList keys;
    // 36 keys: A–Z, then 0–9.
    for (char c = 'A'; c <= 'Z'; ++c)
        keys.append(QString(QLatin1Char(c)));
    for (char c = '0'; c <= '9'; ++c)
        keys.append(QString(QLatin1Char(c)));
    return keys;
}

QString tag(const Values &v)
{
    // No kind chosen (-1) or an unknown one gives an empty string.
    if (v.kind < 0 || v.kind >= kinds().size())
        return {};
    const int kind = v.kind;
    QString tag = QStringLiteral("<INPUT TYPE=\"") + kinds()[kind].type + u'"';
    if (!v.name.isEmpty())
        tag += QStringLiteral(" NAME=\"") + v.name + u'"';
    if (!v.value.isEmpty())
        tag += QStringLiteral(" VALUE=\"") + v.value + u'"';
    // Zero means "not given"; SIZE and MAXLENGTH are written only for kinds 0–2 and 9.
    if (v.size != 0 && isTextOrImage(kind))
        tag += QStringLiteral(" SIZE=\"%1\"").arg(v.size);
    if (v.maxLength != 0 && isTextOrImage(kind))
        tag += QStringLiteral(" MAXLENGTH=\"%1\"").arg(v.maxLength);
    const bool hiddenOrImage = kind == 3 || kind == 9;
    // Hidden and image get no ALIGN, and -1 or an out-of-range index writes none.
    if (!hiddenOrImage && v.align >= 0 && v.align < int(std::size(alignItems)))
        tag += QStringLiteral(" ALIGN=\"") + QLatin1StringView(alignItems[v.align].value) + u'"';
    // An unchecked tab writes NOTAB, except for hidden and image.
    if (!v.tab && !hiddenOrImage)
        tag += QStringLiteral(" NOTAB");
    // Example: checkbox, name "a", checked, tab on, no align gives <INPUT TYPE="CHECKBOX" NAME="a"
    // CHECKED>.
    if (v.checked && (kind == 4 || kind == 5))
        tag += QStringLiteral(" CHECKED");
    if (!v.imageUrl.isEmpty() && kind == 9)
        tag += QStringLiteral(" SRC=\"") + v.imageUrl + u'"';
    // ACCESSKEY applies to every kind once a key is chosen.
    if (v.hotkey && !v.key.isEmpty())
        tag += QStringLiteral(" ACCESSKEY=\"") + v.key + u'"';
    return tag + u'>';
}

} // namespace InputElement

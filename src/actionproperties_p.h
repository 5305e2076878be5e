// This file is not part of the Outfitter API. It exists for the library's own sources and its
// white-box tests, and may change from one version to the next without notice.

#ifndef ACTIONPROPERTIES_P_H
#define ACTIONPROPERTIES_P_H

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QString>

#include <optional>

// An icon the user chose for an action: a name of the icon theme, or an image of at most
// MaxExtent by MaxExtent pixels (from a file, or taken from another action's icon).
struct QtActionIcon
{
    static constexpr int MaxExtent = 64;

    QString themeName;
    QImage image;

    static QtActionIcon fromThemeName(const QString &name);
    // The image scaled down, keeping its proportions, to fit MaxExtent by MaxExtent.
    static QtActionIcon fromImage(const QImage &image);
    // The icon's largest pixmap up to MaxExtent, or its theme name when it has one.
    static QtActionIcon fromIcon(const QIcon &icon);

    bool isNull() const { return themeName.isEmpty() && image.isNull(); }
    QIcon icon() const;
    bool operator==(const QtActionIcon &other) const
    {
        return themeName == other.themeName && image == other.image;
    }
    bool operator!=(const QtActionIcon &other) const { return !(*this == other); }
};

// What the user changed of an action's looks on the toolbars: its icon text, its icon, and its
// priority (whether it shows its text beside its icon). Each part left unset keeps the action's
// own value, the one it had when the manager first changed it.
struct QtActionProperties
{
    std::optional<QString> text;
    std::optional<QtActionIcon> icon;
    std::optional<QAction::Priority> priority;

    bool isEmpty() const { return !text && !icon && !priority; }
    bool operator==(const QtActionProperties &other) const
    {
        return text == other.text && icon == other.icon && priority == other.priority;
    }
    bool operator!=(const QtActionProperties &other) const { return !(*this == other); }
    // Whether a button of the action shows its text when its toolbar puts text beside icons.
    static bool showsText(QAction::Priority priority)
    {
        return priority >= QAction::NormalPriority;
    }
    static bool isPriority(qint32 value)
    {
        return value == QAction::LowPriority || value == QAction::NormalPriority
            || value == QAction::HighPriority;
    }
};

// An action's own icon text, icon and priority, kept while the user's properties stand in for
// them.
struct QtActionOriginal
{
    // Null when the action had no icon text of its own (it shows its text).
    QString iconText;
    QIcon icon;
    QAction::Priority priority = QAction::NormalPriority;

    static QtActionOriginal of(const QAction *action);
};

#endif // ACTIONPROPERTIES_P_H

// The dialog's text position and icon size choosers (the ToolBarAppearance option).

#include "outfitterappearance_p.h"

#include "outfitter_p.h"
#include "toolbarmanager_p.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QWidget>

#include <utility>

namespace {

// Has to equal the context in the QT_TRANSLATE_NOOP marks below, or the lookup finds no
// translation.
const char *const Context = "Outfitter";

// Indexed by the value of Qt::ToolButtonStyle, from ToolButtonIconOnly (0) to
// ToolButtonFollowStyle (4), so the order must follow that enumeration.
const char *const StyleTexts[] = {
    QT_TRANSLATE_NOOP("Outfitter", "Icons only"),
    QT_TRANSLATE_NOOP("Outfitter", "Text only"),
    QT_TRANSLATE_NOOP("Outfitter", "Text beside icons"),
    QT_TRANSLATE_NOOP("Outfitter", "Text under icons"),
    QT_TRANSLATE_NOOP("Outfitter", "Follow style"),
};

// The first text stands for no particular size; the text at i + 1 belongs to BaseExtents[i]. The
// array needs one entry more than ExtentCount.
const char *const SizeTexts[] = {
    QT_TRANSLATE_NOOP("Outfitter", "Default"),
    QT_TRANSLATE_NOOP("Outfitter", "Small (%1 px)"),
    QT_TRANSLATE_NOOP("Outfitter", "Medium (%1 px)"),
    QT_TRANSLATE_NOOP("Outfitter", "Large (%1 px)"),
    QT_TRANSLATE_NOOP("Outfitter", "Huge (%1 px)"),
};

} // namespace

OutfitterAppearance::OutfitterAppearance(OutfitterPrivate *dialog)
    : OutfitterComponent(dialog)
{
    QWidget *form = d->q_ptr;
    panel = new QWidget(form);
    panel->setObjectName(QStringLiteral("toolBarAppearancePanel"));
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(6);

    textPositionLabel
        = new QLabel(QCoreApplication::translate("Outfitter", "Text position"), panel);
    textPositionLabel->setObjectName(QStringLiteral("textPositionLabel"));
    textPositionCombo = new QComboBox(panel);
    textPositionCombo->setObjectName(QStringLiteral("textPositionCombo"));
    // Each item carries its style as an int, which choose() reads back and buttonsUpdated()
    // searches for.
    for (int style = Qt::ToolButtonIconOnly; style <= Qt::ToolButtonFollowStyle; ++style)
        textPositionCombo->addItem(QCoreApplication::translate(Context, StyleTexts[style]), style);
    textPositionLabel->setBuddy(textPositionCombo);

    iconSizeLabel = new QLabel(QCoreApplication::translate("Outfitter", "Icon size"), panel);
    iconSizeLabel->setObjectName(QStringLiteral("iconSizeLabel"));
    iconSizeCombo = new QComboBox(panel);
    iconSizeCombo->setObjectName(QStringLiteral("iconSizeCombo"));
    // "Default" carries an invalid QSize, which choose() stores like any other size.
    iconSizeCombo->addItem(QCoreApplication::translate(Context, SizeTexts[0]), QSize());
    for (int i = 0; i < ToolBarStyling::ExtentCount; ++i) {
        // The scaled extent goes into both the text and the data, so the number shown is the size
        // that is set.
        const int extent = ToolBarStyling::scaledExtent(ToolBarStyling::BaseExtents[i], form);
        iconSizeCombo->addItem(QCoreApplication::translate(Context, SizeTexts[i + 1]).arg(extent),
            QSize(extent, extent));
    }
    iconSizeLabel->setBuddy(iconSizeCombo);

    grid->addWidget(textPositionLabel, 0, 0);
    grid->addWidget(textPositionCombo, 0, 1);
    grid->addWidget(iconSizeLabel, 1, 0);
    grid->addWidget(iconSizeCombo, 1, 1);
    grid->setColumnStretch(1, 1);

    // Under the list of the current toolbar's actions, in the same cell of the form.
    QListWidget *list = d->ui.currentToolBarList;
    d->cellColumn(list)->addWidget(panel);
    QWidget::setTabOrder(list, textPositionCombo);
    QWidget::setTabOrder(textPositionCombo, iconSizeCombo);

    // Connected only after the choosers are filled: the first item added to a combo box becomes
    // current, and that signal would otherwise run choose(). The panel is the context, so the
    // connections end with it.
    QObject::connect(textPositionCombo,
        static_cast<void (QComboBox::*)(int)>(&QComboBox::currentIndexChanged), panel,
        [this](int chosen) { choose(true, chosen); });
    QObject::connect(iconSizeCombo,
        static_cast<void (QComboBox::*)(int)>(&QComboBox::currentIndexChanged), panel,
        [this](int chosen) { choose(false, chosen); });

    buttonsUpdated();
}

OutfitterAppearance::~OutfitterAppearance()
{
    // Deletes the labels and choosers with it and so takes the panel out of the column before the
    // column is left.
    delete panel;
    d->leaveCellColumn(d->ui.currentToolBarList);
}

// The look chosen in the working copy comes first, then that of the real toolbar, and for an entry
// without a toolbar the main window's. A null entry gives a default look.
ToolBarLook OutfitterAppearance::lookOf(ToolBarEntry *entry) const
{
    if (!entry)
        return ToolBarLook();
    if (const std::optional<ToolBarLook> chosen = entry->look())
        return *chosen;
    if (QToolBar *toolBar = entry->toolBar())
        return ToolBarStyling::lookOf(toolBar);
    return ToolBarStyling::mainWindowLook(
        d->toolBarManager ? d->toolBarManager->mainWindow() : nullptr);
}

void OutfitterAppearance::buttonsUpdated()
{
    const bool enabled = d->toolBarManager && d->currentEntry;
    panel->setEnabled(enabled);
    // Showing another toolbar's look changes the current index. Without the blockers that would
    // run choose() and record an edit the user never made. They last until the function returns,
    // on the early way out too.
    const QSignalBlocker styleBlocker(textPositionCombo);
    const QSignalBlocker sizeBlocker(iconSizeCombo);
    if (!enabled) {
        textPositionCombo->setCurrentIndex(-1);
        iconSizeCombo->setCurrentIndex(-1);
        return;
    }
    const ToolBarLook look = lookOf(d->currentEntry);
    textPositionCombo->setCurrentIndex(textPositionCombo->findData(static_cast<int>(look.style)));
    // A size the application chose that is none of the offered ones shows as no choice.
    iconSizeCombo->setCurrentIndex(iconSizeCombo->findData(look.iconSize));
}

void OutfitterAppearance::choose(bool style, int index)
{
    ToolBarEntry *entry = d->currentEntry;
    if (!entry || !d->toolBarManager || index < 0)
        return;
    // Starts from the look in force and replaces one half of it. Choosing "Text only" for a
    // toolbar with 32-pixel icons stores that style together with the 32 pixels, so the first
    // choice fixes both.
    ToolBarLook look = lookOf(entry);
    if (style) {
        const int value = textPositionCombo->itemData(index).toInt();
        if (!ToolBarStyling::isStyle(value))
            return;
        look.style = static_cast<Qt::ToolButtonStyle>(value);
    } else {
        look.iconSize = iconSizeCombo->itemData(index).toSize();
    }
    setLook(d, entry, look, QCoreApplication::translate("Outfitter", "Change Look"));
}

// The single place that edits a look and records it. An empty `before` means that no look was
// chosen yet, and undo brings that state back rather than a copy of the toolbar's look.
void OutfitterAppearance::setLook(OutfitterPrivate *dialog, ToolBarEntry *entry,
    const std::optional<ToolBarLook> &look, const QString &stepName)
{
    const std::optional<ToolBarLook> before = entry->look();
    entry->setLook(look);
    // Choosing the same look again records no step. An entry without a look does get one, even if
    // its toolbar already looks that way, since empty and set compare as different.
    if (before == look)
        return;
    const OutfitterPrivate::StepScope step(dialog, stepName);
    dialog->noteEntryEdited(entry);
    // The step outlives this component when the option turns off: it reaches the record only.
    const auto put = [dialog, entry](const std::optional<ToolBarLook> &chosen) {
        entry->setLook(chosen);
        dialog->noteEntryEdited(entry);
        dialog->updateButtons();
    };
    dialog->recordStep(
        { stepName, [put, before]() { put(before); }, [put, look]() { put(look); } });
}

bool OutfitterAppearance::applied()
{
    // Slots on the toolbars' signals may delete toolbars, hide the dialog (which drops the
    // working copy), delete it or turn this option off: each step checks again.
    OutfitterPrivate *const dialogData = d;
    const QPointer<QObject> dialog(d->q_ptr);
    const OutfitterAppearance *const self = this;
    // A copy of the keys, because the slots may change the hash during the loop. Each entry is
    // looked up by address before it is used.
    const QList<ToolBarEntry *> entries = d->entryToActions.keys();
    for (ToolBarEntry *entry : entries) {
        if (!dialogData->allEntries.contains(entry) || !dialogData->entryToActions.contains(entry))
            continue;
        const std::optional<ToolBarLook> chosen = entry->look();
        // An entry whose look was not chosen leaves its toolbar alone, and one without a toolbar
        // has nothing to apply to.
        if (chosen && entry->toolBar())
            ToolBarStyling::applyLook(entry->toolBar(), *chosen);
        // The dialog is tested first, as `dialogData` may be used only while it exists.
        if (!dialog || !dialogData->hasComponent(self))
            return false;
    }
    return true;
}

// Default toolbars go back to the look recorded in `firstLooks`, or to the main window's if none
// was recorded; the others take the main window's. These are edits of the working copy, and
// toolbars change only in applied().
void OutfitterAppearance::restoredAll()
{
    QtFullToolBarManager *manager = d->toolBarManager.data();
    if (!manager)
        return;
    const QtFullToolBarManagerPrivate *managerData = QtFullToolBarManagerPrivate::get(manager);
    const ToolBarLook fresh = ToolBarStyling::mainWindowLook(manager->mainWindow());
    const QString name = QCoreApplication::translate("Outfitter", "Restore All");
    const QList<ToolBarEntry *> entries = d->entryToActions.keys();
    for (ToolBarEntry *entry : entries) {
        if (d->isDefaultEntry(entry))
            setLook(d, entry, managerData->firstLooks.value(entry->toolBar(), fresh), name);
        else
            setLook(d, entry, fresh, name);
    }
    // One refresh after the loop is enough, as the choosers show only the current entry.
    buttonsUpdated();
}

// Returns one default toolbar to its recorded look. Unlike restoredAll(), it leaves other toolbars
// as they are.
void OutfitterAppearance::toolBarReset(ToolBarEntry *entry)
{
    QtFullToolBarManager *manager = d->toolBarManager.data();
    if (!manager || !d->isDefaultEntry(entry))
        return;
    const QtFullToolBarManagerPrivate *managerData = QtFullToolBarManagerPrivate::get(manager);
    const ToolBarLook fresh = ToolBarStyling::mainWindowLook(manager->mainWindow());
    setLook(d, entry, managerData->firstLooks.value(entry->toolBar(), fresh),
        QCoreApplication::translate("Outfitter", "Reset Toolbar"));
    buttonsUpdated();
}

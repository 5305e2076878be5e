"""The dialog from Python: shown, driven through its widgets, closed; its options, the configure
action and the translations."""

import gc

from savedstate import split

from qt import (NO_OPTIONS, LeftButton, Option, Outfitter, QAction, QtCore, QtGui, QtTest,
                QtWidgets, sip)


def child(dialog, kind, name):
    widget = dialog.findChild(kind, name)
    assert widget is not None, name
    return widget


def click(dialog, kind, name):
    QtTest.QTest.mouseClick(child(dialog, kind, name), LeftButton)


def show(dialog):
    dialog.show()
    assert QtTest.QTest.qWaitForWindowExposed(dialog)


def choose_toolbar(dialog, title):
    tool_bars = child(dialog, QtWidgets.QListWidget, 'toolBarList')
    items = tool_bars.findItems(title, QtCore.Qt.MatchFlag.MatchExactly)
    assert len(items) == 1
    tool_bars.setCurrentItem(items[0])


def choose_action(dialog, text):
    tree = child(dialog, QtWidgets.QTreeWidget, 'actionTree')
    flags = QtCore.Qt.MatchFlag.MatchExactly | QtCore.Qt.MatchFlag.MatchRecursive
    items = tree.findItems(text, flags)
    assert len(items) == 1
    tree.setCurrentItem(items[0])


def list_texts(dialog):
    actions = child(dialog, QtWidgets.QListWidget, 'currentToolBarList')
    return [actions.item(row).text() for row in range(actions.count())]


def add_custom_toolbar(editor):
    """Makes a custom toolbar holding Zoom In through the dialog, applied; returns it."""
    dialog = Outfitter(editor.window)
    dialog.setToolBarManager(editor.manager)
    show(dialog)
    click(dialog, QtWidgets.QToolButton, 'newButton')
    # New opens the name's editor; Return keeps the proposed name.
    editor_widget = QtWidgets.QApplication.focusWidget()
    if isinstance(editor_widget, QtWidgets.QLineEdit):
        QtTest.QTest.keyClick(editor_widget, QtCore.Qt.Key.Key_Return)
    choose_action(dialog, 'Zoom In')
    click(dialog, QtWidgets.QToolButton, 'rightButton')
    click(dialog, QtWidgets.QPushButton, 'applyButton')
    click(dialog, QtWidgets.QPushButton, 'okButton')
    assert not dialog.isVisible()
    custom = [t for t in editor.manager.toolBars() if t not in (editor.file_bar, editor.edit_bar)]
    assert len(custom) == 1
    dialog.deleteLater()
    return custom[0]


def test_right_and_apply_reach_the_toolbar(editor, state_writer):
    dialog = Outfitter(editor.window)
    dialog.setToolBarManager(editor.manager)
    show(dialog)
    choose_toolbar(dialog, 'Edit')
    assert list_texts(dialog) == ['Cut', 'Copy', 'Paste']
    choose_action(dialog, 'Zoom In')
    click(dialog, QtWidgets.QToolButton, 'rightButton')
    assert 'Zoom In' in list_texts(dialog)
    # Nothing reaches the toolbar before Apply.
    assert editor.actions['view_zoom_in'] not in editor.edit_bar.actions()
    click(dialog, QtWidgets.QPushButton, 'applyButton')
    assert editor.actions['view_zoom_in'] in editor.edit_bar.actions()
    click(dialog, QtWidgets.QPushButton, 'cancelButton')
    assert not dialog.isVisible()

    # The C++ library reads these bytes and writes them back unchanged.
    state = bytes(editor.manager.saveState())
    assert state_writer(restore=state) == ('true', split(state))


def test_custom_toolbar_bytes_match_cpp(editor, state_writer):
    editor.manager.setExtendedStateEnabled(True)
    custom = add_custom_toolbar(editor)
    assert custom.parent() is editor.window
    assert [a.objectName() for a in custom.actions()] == ['view_zoom_in']
    state = bytes(editor.manager.saveState(5))
    assert state_writer(extended=True, version=5, restore=state) == ('true', split(state))


def test_python_subclass_sees_show_and_hide(editor):
    class Dialog(Outfitter):
        def __init__(self, parent):
            super().__init__(parent)
            self.events = []

        def showEvent(self, event):
            self.events.append('show')
            super().showEvent(event)

        def hideEvent(self, event):
            self.events.append('hide')
            super().hideEvent(event)

    dialog = Dialog(editor.window)
    dialog.setToolBarManager(editor.manager)
    show(dialog)
    # The base class still loads the working copy.
    assert child(dialog, QtWidgets.QTreeWidget, 'actionTree').topLevelItemCount() > 0
    dialog.hide()
    assert dialog.events == ['show', 'hide']


def test_options(editor):
    dialog = Outfitter(editor.window, QtCore.Qt.WindowType.Dialog)
    assert dialog.options() == NO_OPTIONS
    assert not dialog.testOption(Option.ActionFilter)
    dialog.setOption(Option.ActionFilter)
    assert dialog.testOption(Option.ActionFilter)
    dialog.setOption(Option.ActionFilter, False)
    assert not dialog.testOption(Option.ActionFilter)
    every = (Option.DragAndDrop | Option.ActionFilter | Option.KeyboardNavigation
             | Option.AccessibleLabels | Option.ToolBarAppearance | Option.ActionProperties
             | Option.Spacers)
    dialog.setOptions(every)
    assert dialog.options() == every
    for option in (Option.DragAndDrop, Option.ActionFilter, Option.KeyboardNavigation,
                   Option.AccessibleLabels, Option.ToolBarAppearance, Option.ActionProperties,
                   Option.Spacers):
        assert dialog.testOption(option)
    dialog.setToolBarManager(editor.manager)
    show(dialog)
    # The filter field and the appearance combos come with their options.
    def visible(kind):
        return len([w for w in dialog.findChildren(kind) if w.isVisible()])
    line_edits, combos = visible(QtWidgets.QLineEdit), visible(QtWidgets.QComboBox)
    dialog.setOptions(NO_OPTIONS)
    assert dialog.options() == NO_OPTIONS
    assert visible(QtWidgets.QLineEdit) < line_edits
    assert visible(QtWidgets.QComboBox) < combos
    dialog.close()


def test_configure_action_opens_the_dialog(editor):
    action = Outfitter.createConfigureAction(editor.manager, editor.window, Option.ActionFilter)
    assert action.parent() is editor.window
    assert action.objectName() == 'options_configure_toolbars'
    assert action.isEnabled()
    action.trigger()
    dialogs = [d for d in editor.window.findChildren(Outfitter) if d.isVisible()]
    assert len(dialogs) == 1
    dialog = dialogs[0]
    assert dialog.isModal() and dialog.testOption(Option.ActionFilter)
    assert child(dialog, QtWidgets.QTreeWidget, 'actionTree').topLevelItemCount() > 0
    click(dialog, QtWidgets.QPushButton, 'cancelButton')
    assert not dialog.isVisible()
    # The one dialog is kept and opens again.
    action.trigger()
    assert dialog.isVisible()
    click(dialog, QtWidgets.QPushButton, 'cancelButton')
    # The action disables itself when the manager goes.
    sip.delete(editor.manager)
    assert not action.isEnabled()


def test_configure_action_defaults_to_every_option(editor):
    action = Outfitter.createConfigureAction(editor.manager, editor.window)
    # It becomes the manager's configure action, which had none.
    assert editor.manager.configureAction() is action
    action.trigger()
    dialog = [d for d in editor.window.findChildren(Outfitter) if d.isVisible()][0]
    every = Option.AllOptions if hasattr(Option, '__members__') \
        else Outfitter.Options(Option.AllOptions)
    assert dialog.options() == every
    for option in (Option.DragAndDrop, Option.ActionFilter, Option.KeyboardNavigation,
                   Option.AccessibleLabels, Option.ToolBarAppearance):
        assert dialog.testOption(option)
    dialog.close()
    plain = Outfitter.createConfigureAction(editor.manager, editor.window, NO_OPTIONS)
    assert editor.manager.configureAction() is action
    plain.trigger()
    assert [d for d in editor.window.findChildren(Outfitter) if d.isVisible()][0].options() \
        == NO_OPTIONS
    for dialog in editor.window.findChildren(Outfitter):
        dialog.close()


def test_configure_action_outlives_python_references(editor):
    Outfitter.createConfigureAction(editor.manager, editor.window)
    gc.collect()
    found = editor.window.findChild(QAction, 'options_configure_toolbars')
    assert found is not None and found.isEnabled()


def test_install_translations(editor):
    german = QtCore.QLocale(QtCore.QLocale.Language.German, QtCore.QLocale.Country.Germany)
    assert Outfitter.installTranslations(german)
    dialog = Outfitter(editor.window)
    assert dialog.windowTitle() != 'Customize Toolbars'
    english = QtCore.QLocale(QtCore.QLocale.Language.English, QtCore.QLocale.Country.UnitedStates)
    assert not Outfitter.installTranslations(english)
    assert Outfitter(editor.window).windowTitle() == 'Customize Toolbars'


def test_history_tracking_reset_and_order_options(editor):
    values = {Option.ResetToolBar: 0x100, Option.UndoRedo: 0x200, Option.TrackChanges: 0x400,
              Option.ApplicationOrder: 0x800}
    for option, value in values.items():
        assert int(getattr(option, 'value', option)) == value
    dialog = Outfitter(editor.window, QtCore.Qt.WindowType.Dialog)
    every = (Option.ResetToolBar | Option.UndoRedo | Option.TrackChanges
             | Option.ApplicationOrder)
    dialog.setOptions(every)
    assert dialog.options() == every
    dialog.setToolBarManager(editor.manager)
    show(dialog)
    apply = child(dialog, QtWidgets.QPushButton, 'applyButton')
    # Nothing differs from the manager yet.
    assert not apply.isEnabled()
    dialog.setOption(Option.TrackChanges, False)
    assert apply.isEnabled()
    dialog.close()


def test_action_properties_menu_reaches_the_action(editor, qt_warnings):
    # The offscreen platform cannot raise the popup menu nor grab the keyboard for it.
    qt_warnings.expect('This plugin does not support raise()')
    qt_warnings.expect('This plugin does not support grabbing the keyboard')
    editor.manager.setExtendedStateEnabled(True)
    dialog = Outfitter(editor.window, QtCore.Qt.WindowType.Dialog)
    dialog.setToolBarManager(editor.manager)
    dialog.setOption(Option.ActionProperties)
    show(dialog)
    choose_toolbar(dialog, editor.file_bar.windowTitle())
    actions = child(dialog, QtWidgets.QListWidget, 'currentToolBarList')
    # The user right-clicks the first item and turns "Show Text" off.
    centre = actions.visualItemRect(actions.item(0)).center()
    event = QtGui.QContextMenuEvent(QtGui.QContextMenuEvent.Reason.Mouse, centre,
                                    actions.viewport().mapToGlobal(centre))
    QtWidgets.QApplication.sendEvent(actions.viewport(), event)
    menu = dialog.findChild(QtWidgets.QMenu, 'actionPropertiesMenu')
    assert menu is not None and menu.isVisible()
    show_text = menu.findChild(QAction, 'showTextAction')
    assert show_text.isCheckable() and show_text.isChecked()
    show_text.trigger()
    menu.close()
    assert editor.actions['file_new'].priority() == QAction.Priority.NormalPriority
    click(dialog, QtWidgets.QPushButton, 'applyButton')
    assert editor.actions['file_new'].priority() == QAction.Priority.LowPriority
    # Kept in the extended state, and given back by resetToDefaults().
    state = editor.manager.saveState()
    editor.manager.resetToDefaults()
    assert editor.actions['file_new'].priority() == QAction.Priority.NormalPriority
    assert editor.manager.restoreState(state)
    assert editor.actions['file_new'].priority() == QAction.Priority.LowPriority
    dialog.close()


def test_spacers_reach_the_toolbar_and_the_extended_state(editor):
    editor.manager.setExtendedStateEnabled(True)
    dialog = Outfitter(editor.window, QtCore.Qt.WindowType.Dialog)
    dialog.setToolBarManager(editor.manager)
    dialog.setOption(Option.Spacers)
    show(dialog)
    choose_toolbar(dialog, editor.file_bar.windowTitle())
    choose_action(dialog, 'Flexible Space')
    click(dialog, QtWidgets.QToolButton, 'rightButton')
    click(dialog, QtWidgets.QToolButton, 'rightButton')
    assert list_texts(dialog).count('Flexible Space') == 2
    click(dialog, QtWidgets.QPushButton, 'applyButton')
    spacers = [editor.file_bar.widgetForAction(a) for a in editor.file_bar.actions()
               if isinstance(a, QtWidgets.QWidgetAction)]
    assert [w.objectName() for w in spacers] == ['flexibleSpace', 'flexibleSpace']
    state = editor.manager.saveState()
    editor.manager.resetToDefaults()
    assert not [a for a in editor.file_bar.actions() if isinstance(a, QtWidgets.QWidgetAction)]
    assert editor.manager.restoreState(state)
    assert len([a for a in editor.file_bar.actions()
                if isinstance(a, QtWidgets.QWidgetAction)]) == 2
    dialog.close()

"""The manager from Python: registering, saving and restoring (bytes compared with the C++
library's), the extended state, the context menu, editing on the toolbars, resetToDefaults and the
automatic settings."""

import gc

import pytest

from savedstate import split

from qt import QAction, QtCore, QtToolBarManager


def action_names(tool_bar):
    return [action.objectName() or ('|' if action.isSeparator() else '?')
            for action in tool_bar.actions()]


def test_registration(editor):
    manager = editor.manager
    assert manager.mainWindow() is editor.window
    assert set(manager.toolBars()) == {editor.file_bar, editor.edit_bar}
    # Null, separators and toolbars already managed are ignored.
    manager.addAction(None, 'View')
    manager.addToolBar(None, 'View')
    manager.addToolBar(editor.file_bar, 'Other')
    assert len(manager.toolBars()) == 2
    manager.removeToolBar(editor.edit_bar)
    assert manager.toolBars() == [editor.file_bar]
    assert action_names(editor.edit_bar) == ['edit_cut', 'edit_copy', 'edit_paste']


@pytest.mark.parametrize('extended, version', [(False, 0), (False, 7), (True, 0), (True, 3)],
        ids=['plain', 'version 7', 'extended', 'extended version 3'])
def test_saved_bytes_match_cpp(editor, state_writer, extended, version):
    editor.manager.setExtendedStateEnabled(extended)
    assert editor.manager.isExtendedStateEnabled() == extended
    state = editor.manager.saveState(version)
    assert isinstance(state, QtCore.QByteArray)
    assert state_writer(extended=extended, version=version) == ('none', split(state))


def test_extended_state_is_longer(editor):
    plain = bytes(editor.manager.saveState())
    editor.manager.setExtendedStateEnabled(True)
    extended = bytes(editor.manager.saveState())
    assert len(extended) > len(plain) and extended.startswith(plain)


def test_restore_accepts_bytes_and_refuses_garbage(editor):
    manager = editor.manager
    saved = bytes(manager.saveState(2))
    assert manager.restoreState(saved, 2)
    assert manager.restoreState(QtCore.QByteArray(saved), 2)
    assert not manager.restoreState(saved, 3)
    assert not manager.restoreState(b'\x00\x01garbage')
    assert not manager.restoreState(b'')
    assert action_names(editor.file_bar) == ['file_new', 'file_open', '|', 'file_save']


def test_removed_action_leaves_toolbars(editor):
    editor.manager.removeAction(editor.actions['edit_copy'])
    assert action_names(editor.edit_bar) == ['edit_cut', 'edit_paste']


def test_context_menu_and_configure_action(editor):
    manager = editor.manager
    assert not manager.isContextMenuEnabled()
    manager.setContextMenuEnabled(True)
    assert manager.isContextMenuEnabled()
    assert manager.configureAction() is None
    # An action without a parent stays alive while the manager holds it.
    manager.setConfigureAction(QAction('Configure'))
    gc.collect()
    assert manager.configureAction().text() == 'Configure'
    manager.setConfigureAction(None)
    assert manager.configureAction() is None
    manager.setContextMenuEnabled(False)
    assert not manager.isContextMenuEnabled()


def test_toolbar_editing(editor):
    manager = editor.manager
    assert not manager.isToolBarEditingEnabled()
    manager.setToolBarEditingEnabled(True)
    assert manager.isToolBarEditingEnabled()
    # Turning it on changes nothing the application set on its widgets.
    assert not editor.file_bar.acceptDrops()
    manager.setToolBarEditingEnabled(False)
    assert not manager.isToolBarEditingEnabled()
    assert not editor.file_bar.acceptDrops()


def test_customization_locked(editor):
    manager = editor.manager
    assert not manager.isCustomizationLocked()
    configure = QAction('Configure')
    manager.setConfigureAction(configure)
    manager.setCustomizationLocked(True)
    assert manager.isCustomizationLocked()
    assert not configure.isEnabled()
    manager.setCustomizationLocked(False)
    assert not manager.isCustomizationLocked()
    assert configure.isEnabled()
    manager.setConfigureAction(None)

def test_reset_to_defaults_drops_custom_toolbars(editor, state_writer):
    manager = editor.manager
    # A custom toolbar, written by the C++ library after a dialog made it.
    made = custom_state(editor)
    assert manager.restoreState(made)
    assert len(manager.toolBars()) == 3
    manager.resetToDefaults()
    assert set(manager.toolBars()) == {editor.file_bar, editor.edit_bar}
    assert action_names(editor.edit_bar) == ['edit_cut', 'edit_copy', 'edit_paste']


def custom_state(editor):
    """The state of a manager with a custom toolbar, made through a scratch dialog."""
    from test_dialog import add_custom_toolbar
    other = type(editor)()
    try:
        add_custom_toolbar(other)
        return bytes(other.manager.saveState())
    finally:
        other.window.deleteLater()
        QtCore.QCoreApplication.sendPostedEvents(None, QtCore.QEvent.Type.DeferredDelete)


def test_auto_save_settings(editor, tmp_path):
    QtCore.QSettings.setDefaultFormat(QtCore.QSettings.Format.IniFormat)
    QtCore.QSettings.setPath(QtCore.QSettings.Format.IniFormat,
            QtCore.QSettings.Scope.UserScope, str(tmp_path))
    manager = editor.manager
    assert not manager.autoSaveSettings()
    manager.setAutoSaveSettings('PythonToolbars', 4)
    assert manager.autoSaveSettings()
    manager.saveSettings()
    settings = QtCore.QSettings()
    stored = settings.value('PythonToolbars/toolBars')
    assert bytes(stored) == bytes(manager.saveState(4))
    assert settings.value('PythonToolbars/geometry') is not None


def test_auto_save_without_main_window_warns(app, qt_warnings):
    manager = QtToolBarManager()
    warnings_before = len(qt_warnings.messages)
    manager.setAutoSaveSettings()
    assert not manager.autoSaveSettings()
    qt_warnings.expect(qt_warnings.messages[warnings_before])
    assert qt_warnings.messages[warnings_before].startswith('QtToolBarManager::setAutoSaveSettings')

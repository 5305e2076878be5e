"""Ownership across the language boundary: objects made in Python, their parents deleted from C++
and from Python, references dropped, the garbage collected; nothing crashes or is deleted twice."""

import gc

import pytest

from qt import (Outfitter, QAction, QtCore, QtToolBarManager, QtWidgets,
                process_deferred_deletes, sip)
from test_dialog import child, show


@pytest.mark.parametrize('from_cpp', [True, False], ids=['parent deleted by C++',
                                                         'parent deleted by Python'])
def test_parent_deletes_manager_and_dialog(app, from_cpp):
    window = QtWidgets.QMainWindow()
    manager = QtToolBarManager(window)
    manager.setMainWindow(window)
    dialog = Outfitter(window)
    dialog.setToolBarManager(manager)
    show(dialog)
    if from_cpp:
        window.deleteLater()
        process_deferred_deletes()
    else:
        sip.delete(window)
    assert sip.isdeleted(manager)
    assert sip.isdeleted(dialog)
    del window, manager, dialog
    gc.collect()


def test_children_outlive_their_python_references(app):
    window = QtWidgets.QMainWindow()
    QtToolBarManager(window).setMainWindow(window)
    Outfitter(window)
    gc.collect()
    assert len(window.findChildren(QtToolBarManager)) == 1
    assert len(window.findChildren(Outfitter)) == 1
    sip.delete(window)
    gc.collect()


def test_parentless_manager_kept_by_the_dialog(editor):
    manager = QtToolBarManager()
    manager.setMainWindow(editor.window)
    manager.addAction(editor.actions['view_zoom_in'], 'View')
    dialog = Outfitter(editor.window)
    dialog.setToolBarManager(manager)
    del manager
    gc.collect()
    show(dialog)
    tree = child(dialog, QtWidgets.QTreeWidget, 'actionTree')
    assert len(tree.findItems('Zoom In', QtCore.Qt.MatchFlag.MatchRecursive)) == 1
    dialog.close()


def test_manager_deleted_while_dialog_shown(editor):
    dialog = Outfitter(editor.window)
    dialog.setToolBarManager(editor.manager)
    show(dialog)
    sip.delete(editor.manager)
    gc.collect()
    assert child(dialog, QtWidgets.QTreeWidget, 'actionTree').topLevelItemCount() == 0
    assert not child(dialog, QtWidgets.QToolButton, 'newButton').isEnabled()
    dialog.close()


def test_registered_objects_deleted_from_python(editor):
    manager = editor.manager
    sip.delete(editor.edit_bar)
    editor.actions['view_zoom_in'].deleteLater()
    process_deferred_deletes()
    gc.collect()
    assert manager.toolBars() == [editor.file_bar]
    assert len(manager.saveState()) > 0


def test_dropped_window_takes_the_manager(app):
    window = QtWidgets.QMainWindow()
    manager = QtToolBarManager(window)
    manager.setMainWindow(window)
    del window
    gc.collect()
    # The window belonged to Python alone: it is gone, and took its child.
    assert sip.isdeleted(manager)


def test_main_window_deleted_behind_the_manager(app):
    manager = QtToolBarManager()
    window = QtWidgets.QMainWindow()
    manager.setMainWindow(window)
    sip.delete(window)
    assert manager.mainWindow() is None
    assert not manager.restoreState(b'')
    sip.delete(manager)
    gc.collect()


def test_manager_deleted_before_configure_action(app):
    window = QtWidgets.QMainWindow()
    manager = QtToolBarManager()
    manager.setMainWindow(window)
    action = Outfitter.createConfigureAction(manager, window)
    del manager
    gc.collect()
    assert not action.isEnabled()
    sip.delete(window)
    gc.collect()


def destroyed_counter(obj):
    destroyed = []
    obj.destroyed.connect(lambda: destroyed.append(True))
    return destroyed


def test_parentless_configure_action_owned_by_python(app):
    window = QtWidgets.QMainWindow()
    manager = QtToolBarManager(window)
    manager.setMainWindow(window)
    action = Outfitter.createConfigureAction(manager, None)
    assert action.parent() is None
    assert sip.ispyowned(action)
    action.trigger()
    dialogs = [d for d in QtWidgets.QApplication.topLevelWidgets()
               if isinstance(d, Outfitter) and d.isVisible()]
    assert len(dialogs) == 1
    action_destroyed = destroyed_counter(action)
    dialog_destroyed = destroyed_counter(dialogs[0])
    del action, dialogs
    gc.collect()
    # The last reference took the action, and the action its dialog.
    assert action_destroyed == [True]
    assert dialog_destroyed == [True]
    assert not sip.isdeleted(manager)
    sip.delete(window)
    gc.collect()


def test_configure_action_owned_by_its_parent(app):
    window = QtWidgets.QMainWindow()
    manager = QtToolBarManager(window)
    manager.setMainWindow(window)
    action = Outfitter.createConfigureAction(manager, window)
    assert action.parent() is window
    assert not sip.ispyowned(action)
    destroyed = destroyed_counter(action)
    del action
    gc.collect()
    assert destroyed == []
    assert window.findChild(QAction, 'options_configure_toolbars') is not None
    # The parent deletes it, once.
    sip.delete(window)
    gc.collect()
    assert destroyed == [True]

"""Layouts from Python: the JSON document out and in, a refused document with its message, named
layouts in the automatic settings, and the report of what a restore could not place."""

import json

from qt import QtCore


def action_names(tool_bar):
    return [action.objectName() or ('|' if action.isSeparator() else '?')
            for action in tool_bar.actions()]


def test_export_and_import(editor):
    manager = editor.manager
    document = json.loads(bytes(manager.exportLayout()).decode('utf-8'))
    assert document['format'] == 'outfitter-layout'
    assert document['version'] == 1
    names = [tool_bar['name'] for tool_bar in document['toolbars']]
    assert set(names) == {editor.file_bar.objectName(), editor.edit_bar.objectName()}
    edit = next(t for t in document['toolbars'] if t['name'] == editor.edit_bar.objectName())
    edit['actions'] = edit['actions'][:1]
    edit['textPosition'] = 'TextOnly'
    ok, message = manager.importLayout(QtCore.QByteArray(json.dumps(document).encode('utf-8')))
    assert ok and message == ''
    assert action_names(editor.edit_bar) == edit['actions']
    assert editor.edit_bar.toolButtonStyle() == QtCore.Qt.ToolButtonStyle.ToolButtonTextOnly
    assert manager.lastRestoreReport().isEmpty()


def test_refused_document_changes_nothing(editor):
    manager = editor.manager
    state = bytes(manager.saveState())
    ok, message = manager.importLayout(QtCore.QByteArray(
            b'{\n"format": "outfitter-layout",\n"version": 2\n}'))
    assert not ok
    assert message == 'Line 3: version 2 is not supported'
    assert bytes(manager.saveState()) == state


def test_report_names_missing_actions(editor, qt_warnings):
    manager = editor.manager
    document = json.loads(bytes(manager.exportLayout()).decode('utf-8'))
    document['toolbars'][0]['actions'].append('no_such_action')
    before = len(qt_warnings.messages)
    ok, _ = manager.importLayout(QtCore.QByteArray(json.dumps(document).encode('utf-8')))
    assert ok
    for warning in qt_warnings.messages[before:]:
        qt_warnings.expect(warning)
    report = manager.lastRestoreReport()
    assert isinstance(report, type(manager).RestoreReport)
    assert report.missingActions == ['no_such_action']
    assert report.missingToolBars == []
    assert report.addedActions == []
    assert not report.isEmpty()


def test_named_layouts(editor, tmp_path):
    QtCore.QSettings.setDefaultFormat(QtCore.QSettings.Format.IniFormat)
    QtCore.QSettings.setPath(QtCore.QSettings.Format.IniFormat,
            QtCore.QSettings.Scope.UserScope, str(tmp_path))
    manager = editor.manager
    manager.setAutoSaveSettings('PythonLayouts')
    before = action_names(editor.edit_bar)
    assert manager.saveLayout('a/b..\u05e2\u05d1')
    assert manager.saveLayout('b plain')
    assert manager.layoutNames() == ['a/b..\u05e2\u05d1', 'b plain']
    document = json.loads(bytes(manager.exportLayout()).decode('utf-8'))
    for tool_bar in document['toolbars']:
        tool_bar['actions'] = []
    ok, _ = manager.importLayout(QtCore.QByteArray(json.dumps(document).encode('utf-8')))
    assert ok and action_names(editor.edit_bar) == []
    assert manager.loadLayout('a/b..\u05e2\u05d1')
    assert action_names(editor.edit_bar) == before
    assert manager.removeLayout('b plain')
    assert not manager.removeLayout('b plain')
    assert manager.layoutNames() == ['a/b..\u05e2\u05d1']
    assert not manager.saveLayout('')


def test_required_action_put_back_by_an_import(editor):
    manager = editor.manager
    document = json.loads(bytes(manager.exportLayout()).decode('utf-8'))
    required = editor.file_bar.actions()[-1]
    assert not required.isSeparator()
    manager.setRequiredActions([required])
    assert manager.requiredActions() == [required]
    for tool_bar in document['toolbars']:
        tool_bar['actions'] = [name for name in tool_bar['actions']
                               if name != required.objectName()]
    ok, _ = manager.importLayout(QtCore.QByteArray(json.dumps(document).encode('utf-8')))
    assert ok
    assert required in editor.file_bar.actions()
    assert manager.lastRestoreReport().restoredActions == [required.objectName()]


def test_locked_tool_bar_skipped_by_an_import(editor):
    manager = editor.manager
    document = json.loads(bytes(manager.exportLayout()).decode('utf-8'))
    before = action_names(editor.file_bar)
    manager.setLockedToolBars([editor.file_bar])
    assert manager.lockedToolBars() == [editor.file_bar]
    for tool_bar in document['toolbars']:
        tool_bar['actions'] = tool_bar['actions'][:1]
    ok, _ = manager.importLayout(QtCore.QByteArray(json.dumps(document).encode('utf-8')))
    assert ok
    assert action_names(editor.file_bar) == before
    assert manager.lastRestoreReport().skippedToolBars == [editor.file_bar.objectName()]
    manager.resetToDefaults()
    assert action_names(editor.file_bar) == before


def test_hidden_action_dropped_from_an_import(editor):
    manager = editor.manager
    document = manager.exportLayout()
    hidden = editor.file_bar.actions()[-1]
    assert not hidden.isSeparator()
    manager.setHiddenActions([hidden])
    assert manager.hiddenActions() == [hidden]
    assert hidden not in editor.file_bar.actions()
    ok, _ = manager.importLayout(document)
    assert ok
    assert hidden not in editor.file_bar.actions()
    assert manager.lastRestoreReport().hiddenActions == [hidden.objectName()]

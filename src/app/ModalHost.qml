import QtQuick
import QtQuick.Controls
import Kalvena

// Shows the modal dialogs that Navigator.ask requests, one after another. Each dialog is a Popup
// with a `request` property and the request's properties; it answers through the request. Closing
// it without an answer dismisses the request, and a request completed elsewhere (its screen
// closed) closes its dialog.
Item {
    id: host
    anchors.fill: parent

    property var queue: []
    property ModalRequest request: null // the request on screen
    property QtObject dialog: null

    function next() {
        while (queue.length > 0 && (!queue[0] || queue[0].done))
            queue.shift() // completed before its turn
        if (dialog || queue.length === 0)
            return
        const r = queue.shift()
        const component = Qt.createComponent(r.source)
        const properties = Object.assign({ request: r }, r.properties)
        const d = component.status === Component.Ready ? component.createObject(Overlay.overlay, properties) : null
        if (!d) {
            console.warn("Cannot show", r.source, component.errorString())
            r.dismiss()
            next()
            return
        }
        request = r
        dialog = d
        d.closed.connect(function() { if (host) host.closed(d) })
        d.open()
    }

    function closed(d) {
        if (d !== dialog)
            return
        if (request)
            request.dismiss()
        request = null
        dialog = null
        d.destroy()
        next()
    }

    Connections {
        target: host.request
        function onFinished() {
            if (host.dialog)
                host.dialog.close()
        }
    }

    Connections {
        target: Navigator
        function onModalRequested(r) { host.queue.push(r); host.next() }
    }
}

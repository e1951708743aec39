.pragma library

// News screens open on the news page's own stack: the nearest HaberAnaPage above `from`.
// Opened elsewhere (a view test shows a screen alone), they go on the app's stack.
function open(from, navigator, screen, properties) {
    for (let item = from; item; item = item.parent) {
        if (typeof item.openNewsScreen === "function") {
            item.openNewsScreen(screen, properties)
            return
        }
    }
    navigator.push(screen, 0, properties)
}

// Back from a news screen: its own stack when it has one.
function back(page, navigator) {
    const view = page.StackView ? page.StackView.view : null
    if (view && view.objectName === "newsStack")
        view.pop()
    else
        navigator.back()
}

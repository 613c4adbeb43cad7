// What the keyboard does to the controls that it can activate.
.pragma library

// Return and Enter do to `button` what Space does: a checkable button changes its
// state first (a checked radio button stays checked), then it is clicked.
function pressButton(button) {
    if (button.checkable && !(button.checked && button.autoExclusive)) {
        button.toggle()
        button.toggled()
    }
    button.clicked()
}

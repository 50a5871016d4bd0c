import QtQuick

// The date picker on the page viewer's picker page.
PickerPage {
    time: false
}

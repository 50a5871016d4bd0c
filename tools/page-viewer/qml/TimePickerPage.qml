import QtQuick

// The time picker on the page viewer's picker page.
PickerPage {
    time: true
}

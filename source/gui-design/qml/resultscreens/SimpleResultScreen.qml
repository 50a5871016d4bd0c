import QtQuick
import "../regularscreen"

// An adjustment's result (pages 156 to 160): the read-only panel its presenter builds,
// with the print, retry and finishing keys of its action bar.
RegularScreenSimple {
}

import QtQuick
import "../../../../regularscreen"

// The indicator colour (page 308): the "Color" and "Text" tabs, the text written on the
// second tab's tag, over one radio per colour.
RegularScreenSimple {
}

import QtQuick
import "../../regularscreen"

// Pages 456 to 458: a failed routine test blocks the balance unless a retry passes.
RegularScreenSimple {
}

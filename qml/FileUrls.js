// Conversions between the URL texts that dialogs and drops hand over and local paths.
.pragma library

// A URL text in its readable form; one that does not decode stays as it is.
function readable(urlText) {
    var text = String(urlText)
    try {
        return decodeURIComponent(text)
    } catch (malformed) {
        return text
    }
}

// The local path of a file URL text: "file:///C:/a" gives "C:/a", "file:///home/a"
// gives "/home/a" and "file://server/share/a" gives "//server/share/a". A text without
// the scheme is taken as a path already.
function toLocalFile(urlText) {
    var text = readable(urlText)
    if (!/^file:/.test(text))
        return text
    var path = text.replace(/^file:\/\//, "")
    if (/^\/[A-Za-z]:/.test(path))
        return path.substring(1)
    return path.charAt(0) === "/" ? path : "//" + path
}

// The file URL of a local path, the reverse of toLocalFile; the characters that would
// end a URL's path are escaped.
function fromLocalFile(path) {
    var escaped = String(path).replace(/%/g, "%25").replace(/#/g, "%23").replace(/\?/g, "%3F")
    return (escaped.charAt(0) === "/" ? "file://" : "file:///") + escaped
}

// The URL under which the program's checked picture reading shows a local file
// (never the file URL: the view's own loading would open a named pipe and wait, or
// decode a picture of any size).
function checkedPicture(path) {
    return "image://picture/" + encodeURIComponent(String(path))
}

// The last "/"-separated component of a path or URL text.
function lastComponent(text) {
    var value = readable(text)
    return value.substring(value.lastIndexOf("/") + 1)
}

// A motion's name as the lists show it: its file name (after the last slash or
// backslash) up to ".motion3".
function motionName(file) {
    var text = String(file)
    var name = text.substring(Math.max(text.lastIndexOf("/"), text.lastIndexOf("\\")) + 1)
    var end = name.indexOf(".motion3")
    return end < 0 ? name : name.substring(0, end)
}

// The plugin's error messages, registered with the host in this order at start.
#include "error_table.h"
#include "plugin.h"

namespace {

// Each row pairs an SvError with its message; a %s or %d is filled from the string or number set
// with the system just before the error is raised.
const KsErrorRow<SvError> kErrorMessages[] = {
    {SV_ERR_OPEN_DOCUMENT, "Error opening PDF document %s"},
    {SV_ERR_CREATE_DOCUMENT, "Cannot create PDF document!"},
    {SV_ERR_EMPTY_DOCUMENT, "PDF document is empty!"},
    {SV_ERR_NO_DOCUMENT, "Cannot find specified PDF document!"},
    {SV_ERR_LOAD_PAGE, "Error loading page!"},
    {SV_ERR_PAGE_RANGE, "Page number is out of range!"},
    {SV_ERR_BRUSH_REFERENCES, "Cannot close PDF while there are brush references to it!"},
    {SV_ERR_HANDLE_EXPECTED, "Handle expected in argument %d!"},
    {SV_ERR_HPDF_HANDLE, "HPDF handle expected in argument %d!"},
    {SV_ERR_HPDF_HANDLE_TYPE, "Unexpected HPDF handle type in argument %d!"},
    {SV_ERR_DASH_TABLE, "Dash table must have 0 to 8 elements!"},
    {SV_ERR_LIBRARY_TEXT, "%s"},
    {SV_ERR_BRUSH_DATA, "Error obtaining graphics data from brush!"},
    {SV_ERR_NO_PAGE, "Cannot find specified PDF page!"},
    {SV_ERR_NO_TEXT, "You need to load the page's text first!"},
    {SV_ERR_CHAR_RANGE, "Specified character is out of range!"},
    {SV_ERR_FIND_START, "Error starting find!"},
    {SV_ERR_FIND_NOT_STARTED, "Find hasn't been initiated yet!"},
    {SV_ERR_CONVERT_COORDS, "Error converting coordinates!"},
    {SV_ERR_ENGINE_LOST, "Lost the connection to the PDF engine!"},
    {SV_ERR_PAGE_SIZE, "Cannot render a page of this size!"},
    {SV_ERR_BRUSH_ID, "Brush id must be a number or Nil!"},
};

} // namespace

// Hands the whole table and sv.errors to the host's registration, once at start.
void sv_register_errors() { ks_register_errors(sv_system(), kErrorMessages, sv.errors); }

// The text is set first so it is in place when sv_error raises the error whose message has a %s;
// sv_error's result is passed on for the caller to return.
int sv_error_with_string(SvError e, const char *text)
{
    sv_system().setErrorString(text);
    return sv_error(e);
}

// As above, but for messages with %d, such as the argument number of a wrong handle.
int sv_error_with_number(SvError e, int number)
{
    sv_system().setErrorNumber(number);
    return sv_error(e);
}

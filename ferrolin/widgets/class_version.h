// The version check of an add-on class: the version text its class file
// carries ("$VER: TheBar.mcc 26.17 (01.06.2021)") against a minimum.
#pragma once

// True when `text` holds "$" and `versionTag` ("VER: TheBar.mcc"), then
// after blanks a version and a revision ("26.17"; revision 0 when no "."
// follows) at least `minVersion`.`minRevision`. The revision is compared as
// a number: 26.9 is older than 26.17.
bool fl_check_class_version(const char *text, const char *versionTag, int minVersion, int minRevision);

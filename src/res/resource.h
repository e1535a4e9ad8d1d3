// Identifiers of the resources embedded in VelaSkin.dll (all in language 2052).
// src/res/generate.py reads this file to name the resources it writes into VelaSkin.rc.
#pragma once

// Dialog templates.
#define IDD_PAGE_OPTION_DLG             50001
#define IDD_MESSAGE_BOX                 50002
// The V2 to V4 numbers are not consecutive: 50041 between them is the control IDC_PAGE_EDIT, so a
// variant cannot be reached by adding to V2.
#define IDD_PAGE_OPTION_DLG_V2          50040
#define IDD_PAGE_OPTION_DLG_V3          50042
#define IDD_PAGE_OPTION_DLG_V4          50043
#define IDD_VL_MSGBOX                   50090
#define IDD_VL_MSGBOX_TOPMOST           50099
#define IDD_MESSAGE_BOX_TOPMOST         50100

// Controls of the dialog templates.
#define IDC_PAGE_FIRST                  50029
// Resources and controls draw on one number series without sharing a value, so check the whole
// list before taking a new number.
#define IDC_PAGE_PREV                   50030
#define IDC_PAGE_NEXT                   50031
#define IDC_PAGE_LAST                   50032
#define IDC_PAGE_LIST                   50033
#define IDC_PAGE_GOTO_LABEL             50034
#define IDC_PAGE_UNIT_LABEL             50035
#define IDC_PAGE_COUNTER                50036
#define IDC_MSGBOX_TEXT                 50037
#define IDC_MSGBOX_ICON                 50038
#define IDC_PAGE_EDIT                   50041

// Icons (group ids).
#define IDI_TREE_DOT_BLUE               50003
// In these four icons, adding 1 gives the _SEL form and adding 2 turns expanded into collapsed:
// 50004 + 2 is 50006. Keep them together if code relies on such steps.
#define IDI_TREE_EXPANDED               50004
#define IDI_TREE_EXPANDED_SEL           50005
#define IDI_TREE_COLLAPSED              50006
#define IDI_TREE_COLLAPSED_SEL          50007
#define IDI_TREE_DOT_GREY               50008
#define IDI_EDIT_CLEAR                  50013
#define IDI_EDIT_SEARCH                 50014
#define IDI_MSGBOX_INFO                 50052

// Animated GIF (type "GIF").
#define IDR_GIF_LOADING                 50012

// 24-bit bitmap (RT_BITMAP).
#define IDB_BMP_HEADER_CHECKBOX         50047

// Pictures of type "PNG".
#define IDB_PNG_REFRESH                 50009
#define IDB_PNG_SCROLLBAR_LARGE         50010
#define IDB_PNG_SCROLLBAR               50011
#define IDB_PNG_PROGRESS_HEAD_GREEN     50015
#define IDB_PNG_PROGRESS_FRAME_GREEN    50016
#define IDB_PNG_PROGRESS_ANIM_GREEN     50017
#define IDB_PNG_PROGRESS_FILL_GREEN     50018
#define IDB_PNG_SCROLLBAR_SMALL         50019
// Caption pictures are ordered differently in each set. Close + 1 is maximise here (50021),
// undefined in the DEFAULT set (50045) and a progress frame in the BIGRED set (50095), so name
// each picture explicitly.
#define IDB_PNG_SKYBLUE_CLOSE           50020
#define IDB_PNG_SKYBLUE_MAX             50021
#define IDB_PNG_SKYBLUE_MIN             50022
#define IDB_PNG_SKYBLUE_RESTORE         50023
#define IDB_PNG_PAGE_FIRST              50024
#define IDB_PNG_PAGE_LAST               50025
// This order differs from the Windows check states, where unchecked is 0 and checked is 1; adding
// a state to 50026 would pick the wrong picture.
#define IDB_PNG_CHECK_CHECKED           50026
#define IDB_PNG_CHECK_PARTIAL           50027
#define IDB_PNG_CHECK_UNCHECKED         50028
#define IDB_PNG_DEFAULT_CLOSE           50044
#define IDB_PNG_DEFAULT_MIN             50048
#define IDB_PNG_DEFAULT_MAX             50049
#define IDB_PNG_DEFAULT_RESTORE         50050
#define IDB_PNG_HELP                    50051
#define IDB_PNG_BIGRED_RESTORE          50091
#define IDB_PNG_BIGRED_MIN              50092
#define IDB_PNG_BIGRED_MAX              50093
#define IDB_PNG_BIGRED_CLOSE            50094
// Frame, anim and fill lie 79 above their green counterparts, but the head lies 83 above (50015 to
// 50098), so no single offset converts green to red.
#define IDB_PNG_PROGRESS_FRAME_RED      50095
#define IDB_PNG_PROGRESS_ANIM_RED       50096
#define IDB_PNG_PROGRESS_FILL_RED       50097
#define IDB_PNG_PROGRESS_HEAD_RED       50098

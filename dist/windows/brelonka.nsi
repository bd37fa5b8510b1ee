# SPDX-FileCopyrightText: 2027 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows installer: for the user alone, in the user's own programs
# folder, with no administrator's rights asked. A school's administrator may
# install it for everyone with /AllUsers from an administrator's account.
# Made by scripts/build-windows.sh:
#   makensis -DVERSION=... -DSTAGE=<installed tree> -DLISTS=... -DOUTFILE=... brelonka.nsi
# LISTS/files.nsh and LISTS/unfiles.nsh list the tree's files, so that the
# uninstaller removes what was installed and nothing else.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh

!define APP "Brelonka"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Brelonka"

Name "${APP}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Brelonka"
BrandingText "${APP} ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1045 "ProductName" "${APP}"
VIAddVersionKey /LANG=1045 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1045 "FileDescription" "Instalator gry Brelonka"
VIAddVersionKey /LANG=1045 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1045 "LegalCopyright" "GNU GPL 3 lub późniejsza"

!define MUI_ICON "${STAGE}\brelonka.ico"
!define MUI_UNICON "${STAGE}\brelonka.ico"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\bin\brelonka.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Uruchom grę"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}\licences\COPYING.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Polish"

Var allUsers

Function .onInit
    SetShellVarContext current
    ${GetParameters} $R0
    ClearErrors
    ${GetOptions} $R0 "/AllUsers" $R1
    ${IfNot} ${Errors}
        UserInfo::GetAccountType
        Pop $R2
        ${If} $R2 != "Admin"
            MessageBox MB_ICONSTOP "Instalacja dla wszystkich użytkowników wymaga konta administratora." /SD IDOK
            SetErrorLevel 740
            Quit
        ${EndIf}
        StrCpy $allUsers 1
        SetShellVarContext all
        StrCpy $INSTDIR "$PROGRAMFILES64\Brelonka"
    ${EndIf}
FunctionEnd

Section "Brelonka"
    SetOutPath "$INSTDIR"
    !include "${LISTS}\files.nsh"
    WriteUninstaller "$INSTDIR\odinstaluj.exe"

    # The game starts on the sample set, as from the menu on Linux.
    SetOutPath "$INSTDIR\share\brelonka\samples"
    CreateShortcut "$SMPROGRAMS\Brelonka.lnk" "$INSTDIR\bin\brelonka.exe" "" "$INSTDIR\brelonka.ico"
    SetOutPath "$INSTDIR"
    CreateShortcut "$SMPROGRAMS\Brelonka – obrazki i nagrania.lnk" "$INSTDIR\bin\brelonka-edytor.exe" "" \
        "$INSTDIR\brelonka.ico"

    # SHCTX is the current user's registry, or the machine's for everyone.
    ${If} $allUsers == 1
        WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\odinstaluj.exe" /AllUsers'
    ${Else}
        WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\odinstaluj.exe"'
    ${EndIf}
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\odinstaluj.exe" /S'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${APP}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "Brelonka developers"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\brelonka.ico"
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Function un.onInit
    SetShellVarContext current
    ${GetParameters} $R0
    ClearErrors
    ${GetOptions} $R0 "/AllUsers" $R1
    ${IfNot} ${Errors}
        StrCpy $allUsers 1
        SetShellVarContext all
    ${EndIf}
FunctionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\Brelonka.lnk"
    Delete "$SMPROGRAMS\Brelonka – obrazki i nagrania.lnk"
    !include "${LISTS}\unfiles.nsh"
    Delete "$INSTDIR\odinstaluj.exe"
    RMDir "$INSTDIR"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    # The children's progress and the settings are the family's, not the
    # program's: removed only when asked (never in a silent removal).
    SetShellVarContext current
    ${If} ${FileExists} "$LOCALAPPDATA\brelonka\*.*"
    ${OrIf} ${FileExists} "$APPDATA\brelonka\*.*"
        MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 \
            "Usunąć także postępy dzieci i ustawienia gry zapisane na tym koncie?$\n$\n$LOCALAPPDATA\brelonka$\n$APPDATA\brelonka" \
            /SD IDNO IDNO kept
        RMDir /r "$LOCALAPPDATA\brelonka"
        RMDir /r "$APPDATA\brelonka"
    kept:
    ${EndIf}
SectionEnd

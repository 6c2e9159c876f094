; SPDX-FileCopyrightText: 2026 Orbelo developers
; SPDX-License-Identifier: GPL-3.0-or-later
;
; Orbelo's installer for Windows: per user, with no administrator rights.
; makensis is given VERSION, STAGE (the folder stage.sh gathered), LISTS
; (where stage.sh wrote its lists and the licence page), ICON and OUTFILE.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!define NAME "Orbelo"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Orbelo"

Name "${NAME}"
BrandingText "${NAME} ${VERSION}"
OutFile "${OUTFILE}"
; A folder of the player's own, where installing needs no administrator.
InstallDir "$LOCALAPPDATA\Programs\Orbelo"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "${NAME}"
VIAddVersionKey /LANG=0 "FileDescription" "Instalador de Orbelo"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "2026 Orbelo developers, GPL-3.0-or-later"

!include "MUI2.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

; The licences grant rights and ask nothing of the player to run the
; program: the page informs, it needs no "I agree".
!define MUI_LICENSEPAGE_TEXT_TOP "Orbelo es software libre. Estas son las licencias de todo lo que se instala; sus textos quedan también en la carpeta «licencias»."
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Pulse Siguiente para seguir."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LISTS}\licence-page.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\orbelo.exe"
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "Spanish"

Section "Orbelo"
    SetShellVarContext current
    !include "${LISTS}\install.nsh"
    WriteUninstaller "$INSTDIR\desinstalar.exe"
    CreateShortcut "$SMPROGRAMS\Orbelo.lnk" "$INSTDIR\orbelo.exe" "" "$INSTDIR\orbelo.exe" 0

    ; Settings > Apps lists the program and removes it with the uninstaller.
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$\"$INSTDIR\orbelo.exe$\",0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Orbelo"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" "$\"$INSTDIR\desinstalar.exe$\""
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" "$\"$INSTDIR\desinstalar.exe$\" /S"
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only what the installer put there goes: the folder itself only if the
; player left nothing of theirs in it.
Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\Orbelo.lnk"
    !include "${LISTS}\uninstall.nsh"
    Delete "$INSTDIR\desinstalar.exe"
    RMDir "$INSTDIR"
    ; Made by the installer where the player had no program of their own yet.
    RMDir "$LOCALAPPDATA\Programs"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd

; The Windows installer, made by scripts/build-windows with makensis:
;   makensis -DVERSION=1.0.0 -DSOURCE=<folder with snake.exe> -DICON=<snake.ico>
;            -DOUTFILE=<snake-1.0.0-setup.exe> -DLANGUAGES=<languages.nsh> installer.nsi
; LANGUAGES, made by tools/desktop_translations.py, holds the installer's
; languages and the game's name and summary in each: the installer speaks
; the user's display language where it can.
; It installs for the current user only (no administrator needed): the program
; under %LOCALAPPDATA%\Programs\Snake, a Start-menu entry, an uninstaller and
; the entry in "Installed apps". /S installs (and uninstalls) silently.
; A 64-bit installer for a 64-bit program (and no 32-bit Wine needed to test it).
Target amd64-unicode
; The name snake-VERSION-setup.exe is wanted: Windows' installer detection
; that the word "setup" wakes is harmless for a per-user installer.
!pragma warning disable 9000
!include "MUI2.nsh"

!define APP "Snake"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP}"

Name "$(APP_NAME)"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\${APP}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
SetCompressor /SOLID lzma

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "${APP}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "${APP} ${VERSION} setup"
VIAddVersionKey /LANG=1033 "CompanyName" "Snake game developers"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Snake game developers"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\snake.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!include "${LANGUAGES}"

Section "Install"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "${SOURCE}\snake.exe"
  File "${SOURCE}\LICENSE-ComicNeue.txt"
  File "${SOURCE}\LICENSE-LiberationSans.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  ; The shortcut's file name is what the Start menu shows; the uninstaller
  ; finds it by the name kept here, whatever its language then.
  CreateShortCut "$SMPROGRAMS\$(APP_NAME).lnk" "$INSTDIR\snake.exe" "" "$INSTDIR\snake.exe" 0 SW_SHOWNORMAL "" \
    "$(APP_SUMMARY)"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Shortcut" "$SMPROGRAMS\$(APP_NAME).lnk"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "$(APP_NAME)"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Comments" "$(APP_SUMMARY)"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\snake.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Snake game developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Removes what the installer put there, and nothing else: the saved scores
; (in %LOCALAPPDATA%\snake-game) stay.
Section "Uninstall"
  SetShellVarContext current
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "Shortcut"
  StrCmp $0 "" +2
  Delete "$0"
  Delete "$SMPROGRAMS\${APP}.lnk"
  Delete "$INSTDIR\snake.exe"
  Delete "$INSTDIR\LICENSE-ComicNeue.txt"
  Delete "$INSTDIR\LICENSE-LiberationSans.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd

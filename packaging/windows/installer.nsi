; The Windows installer: a per-user install that needs no administrator
; rights, with a Start-menu shortcut and an uninstaller that takes away all
; that the installer put in place.
; The build passes what it made:
;   makensis /DVERSION=1.0 /DEXE=hilbert.exe /DREADME=README.txt /DOUTFILE=setup.exe installer.nsi

!ifndef VERSION | EXE | README | OUTFILE
  !error "installer.nsi needs /DVERSION, /DEXE, /DREADME and /DOUTFILE"
!endif

!define NAME "Curvas de Hilbert"
!define PUBLISHER "Curvas de Hilbert maintainers"
!define UNINSTALL_KEYS "Software\Microsoft\Windows\CurrentVersion\Uninstall"
!define UNINSTALL_KEY "${UNINSTALL_KEYS}\${NAME}"
!define SHORTCUT "$SMPROGRAMS\${NAME}.lnk"

Unicode true
; The program is 64-bit, so the installer is too: it then runs wherever the
; program does, and sees the same folders and registry.
Target amd64-unicode
SetCompressor /SOLID lzma
; The user's own folders and HKCU only, so Windows asks for no elevation.
RequestExecutionLevel user

Name "${NAME}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${NAME}"
; A new version goes where the last one went.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

; The version resource takes four numbers.
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey ProductName "${NAME}"
VIAddVersionKey ProductVersion "${VERSION}"
VIAddVersionKey FileVersion "${VERSION}"
VIAddVersionKey FileDescription "${NAME} ${VERSION} installer"
VIAddVersionKey LegalCopyright "Copyright 2026 ${PUBLISHER}, MIT licence"

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define MUI_FINISHPAGE_RUN "$INSTDIR\hilbert.exe"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\README.txt"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

Section
  SetOutPath "$INSTDIR"
  File "/oname=hilbert.exe" "${EXE}"
  File "/oname=README.txt" "${README}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The icon is the program's own, its first icon resource.
  CreateShortcut "${SHORTCUT}" "$INSTDIR\hilbert.exe" "" "$INSTDIR\hilbert.exe" 0

  ; What Settings' list of installed apps shows, and how it uninstalls.
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\hilbert.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Each file by name, and the folders only when empty, so nothing that the
; user keeps there is lost.
Section "Uninstall"
  Delete "${SHORTCUT}"
  Delete "$INSTDIR\hilbert.exe"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ; The installer made these if they were not there yet.
  RMDir "$LOCALAPPDATA\Programs"
  DeleteRegKey /ifempty HKCU "${UNINSTALL_KEYS}"
SectionEnd

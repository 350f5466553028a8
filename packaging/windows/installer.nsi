; The Windows installer: one for every Windows, a 32-bit program that
; installs the x64 program on x64 Windows and the 32-bit one elsewhere. It
; installs per user, needing no administrator rights, with a Start-menu
; shortcut and an uninstaller that takes away all that the installer put in
; place. Run over an installed copy, it says which version is there and
; replaces it in the same folder. A running copy holds its files, so both the
; installer and the uninstaller first close it: they ask the user to, or, run
; silently (/S), send it the close command. A file that still cannot be
; replaced or removed stops them before the uninstall entry changes; a silent
; run then exits with 2. It lays itself out for the density of the screen it
; shows on, as the program does, so that Windows does not stretch it.
; The build passes what it made:
;   makensis /DVERSION=1.0 /DEXE64=x64\hilbert.exe /DEXE32=x86\hilbert.exe /DREADME=README.txt
;            /DLICENSE=LICENSE.txt /DICON=mainicon.ico /DWIZARD_PICTURES=wizard "/DPUBLISHER=..."
;            "/DCOPYRIGHT=..." /DOUTFILE=setup.exe /DUNINSTALLER_SIZE=... installer.nsi
; and may name the installer's own architecture with /DTARGET (x86-unicode by
; default, which every Windows runs). The uninstaller's size, in bytes, is
; learnt by a first run with /DUNINSTALLER_SIZE_FILE=FILE instead, which
; writes it there (make_installer.cmake).

!ifndef VERSION | EXE64 | EXE32 | README | LICENSE | ICON | WIZARD_PICTURES | PUBLISHER | COPYRIGHT | OUTFILE
  !error "installer.nsi needs /DVERSION, /DEXE64, /DEXE32, /DREADME, /DLICENSE, /DICON, /DWIZARD_PICTURES, /DPUBLISHER, /DCOPYRIGHT and /DOUTFILE"
!endif
; The uninstaller as the compiler makes it, which the installer writes out:
; its size is written to a file, or checked to be the one given.
!ifdef UNINSTALLER_SIZE_FILE
  !uninstfinalize 'stat -c %s "%1" > "${UNINSTALLER_SIZE_FILE}"' = 0
!else ifdef UNINSTALLER_SIZE
  !uninstfinalize 'stat -c %s "%1" | grep -qx ${UNINSTALLER_SIZE}' = 0
!else
  !error "installer.nsi needs /DUNINSTALLER_SIZE, or /DUNINSTALLER_SIZE_FILE to learn it"
!endif
!ifndef TARGET
  !define TARGET x86-unicode
!endif

!define NAME "Curvas de Hilbert"
!define UNINSTALL_KEYS "Software\Microsoft\Windows\CurrentVersion\Uninstall"
!define UNINSTALL_KEY "${UNINSTALL_KEYS}\${NAME}"
!define SHORTCUT "$SMPROGRAMS\${NAME}.lnk"
; The class of the program's main window, by which a running copy is found.
!define WINDOW_CLASS "HilbertForm"
; How long a silent run waits for a running copy to end once told to close,
; and an interactive one once the user says it is closed, in milliseconds.
!define SILENT_CLOSE_WAIT 10000
!define INTERACTIVE_CLOSE_WAIT 2000
; Exit codes besides 0: the user cancelled; the run could not go on.
!define EXIT_CANCELLED 1
!define EXIT_FAILED 2

Unicode true
Target ${TARGET}
; Aware of each monitor's density, as the program is: Windows stretches
; none of its pages, which lay themselves out in dialog units that grow with
; the font there.
ManifestDPIAware true
ManifestDPIAwareness PerMonitorV2,System
SetCompressor /SOLID lzma
; The user's own folders and HKCU only, so Windows asks for no elevation.
RequestExecutionLevel user

Name "${NAME} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${NAME}"
; A new version goes where the last one went.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${NAME} ${VERSION}"

; The version resource takes four numbers.
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey ProductName "${NAME}"
VIAddVersionKey ProductVersion "${VERSION}"
VIAddVersionKey FileVersion "${VERSION}"
VIAddVersionKey FileDescription "${NAME} ${VERSION} installer"
VIAddVersionKey CompanyName "${PUBLISHER}"
VIAddVersionKey LegalCopyright "${COPYRIGHT}"

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "Sections.nsh"
!include "WinCore.nsh"
!include "x64.nsh"

; The version already installed, if any, and what the welcome page says of it.
Var InstalledVersion
Var WelcomeText
; A running copy's window and process, and what waiting for its end gave:
; WAIT_OBJECT_0 (0) once it has ended.
Var Window
Var Process
Var WaitResult

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
; Made at the size the pages show it at on a screen of each density, the
; one for this screen's taken as the page opens (PickWizardPicture), and
; shown as it is: stretched to the page's panel, it would blur.
!define MUI_WELCOMEFINISHPAGE_BITMAP "${WIZARD_PICTURES}/wizard-96.bmp"
!define MUI_WELCOMEFINISHPAGE_BITMAP_STRETCH NoStretchNoCropNoAlign

!define MUI_WELCOMEPAGE_TEXT "$WelcomeText$\r$\n$\r$\n$_CLICK"
!define MUI_PAGE_CUSTOMFUNCTION_PRE PickWizardPicture
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!define MUI_PAGE_CUSTOMFUNCTION_PRE SkipOnUpgrade
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\hilbert.exe"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\README.txt"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!define MUI_PAGE_CUSTOMFUNCTION_PRE PickWizardPicture
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

; Ends every running copy before a file changes: asks the user to close
; each and waits for its process to end (interactive), or sends each the
; close command and waits (silent). Quits when the user cancels or a copy
; does not end.
!macro CLOSE_RUNNING_COPIES UN ACTION
Function ${UN}CloseRunningCopies
  ${Do}
    FindWindow $Window "${WINDOW_CLASS}"
    ${If} $Window == 0
      ${Break}
    ${EndIf}
    System::Call "user32::GetWindowThreadProcessId(p $Window, *i .r0)"
    System::Call "kernel32::OpenProcess(i ${SYNCHRONIZE}, i 0, i r0) p .s"
    Pop $Process
    ${If} ${Silent}
      SendMessage $Window ${WM_CLOSE} 0 0 /TIMEOUT=${SILENT_CLOSE_WAIT}
      System::Call "kernel32::WaitForSingleObject(p $Process, i ${SILENT_CLOSE_WAIT}) i .s"
      Pop $WaitResult
      System::Call "kernel32::CloseHandle(p $Process)"
      ${If} $WaitResult != 0
        SetErrorLevel ${EXIT_FAILED}
        Quit
      ${EndIf}
    ${Else}
      ${If} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${NAME} is running. Close it, then choose Retry to go on with the ${ACTION}, or Cancel to stop it." IDCANCEL`
        System::Call "kernel32::CloseHandle(p $Process)"
        SetErrorLevel ${EXIT_CANCELLED}
        Quit
      ${EndIf}
      System::Call "kernel32::WaitForSingleObject(p $Process, i ${INTERACTIVE_CLOSE_WAIT})"
      System::Call "kernel32::CloseHandle(p $Process)"
    ${EndIf}
  ${Loop}
FunctionEnd
!macroend
!insertmacro CLOSE_RUNNING_COPIES "" "installation"
!insertmacro CLOSE_RUNNING_COPIES "un." "uninstallation"

; Called when the file that the stack names could not be written or removed:
; asks the user to retry (interactive), or quits (silent).
!macro FILE_FAILED UN VERB ACTION
Function ${UN}FileFailed
  Exch $0
  ${If} ${Silent}
    SetErrorLevel ${EXIT_FAILED}
    Quit
  ${EndIf}
  ${If} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$INSTDIR\$0 could not be ${VERB}. Close any program that uses it, then choose Retry, or Cancel to stop the ${ACTION}." IDCANCEL`
    SetErrorLevel ${EXIT_CANCELLED}
    Quit
  ${EndIf}
  Pop $0
FunctionEnd
!macroend
!insertmacro FILE_FAILED "" "written" "installation"
!insertmacro FILE_FAILED "un." "removed" "uninstallation"

; Runs COMMAND on the file NAME of $INSTDIR until it succeeds or the run ends.
!macro UNTIL_DONE UN NAME COMMAND
  ${Do}
    ClearErrors
    ${COMMAND}
    ${IfNot} ${Errors}
      ${Break}
    ${EndIf}
    Push "${NAME}"
    Call ${UN}FileFailed
  ${Loop}
!macroend
!macro INSTALL_FILE NAME SOURCE
  !insertmacro UNTIL_DONE "" "${NAME}" 'File "/oname=${NAME}" "${SOURCE}"'
!macroend
!macro REMOVE_FILE NAME
  !insertmacro UNTIL_DONE "un." "${NAME}" 'Delete "$INSTDIR\${NAME}"'
!macroend

; On 64-bit Windows, a 32-bit installer sees the registry's 64-bit view, as
; the x64 installers of earlier versions did. HKCU's uninstall entries are the
; same in both views, and the folders used here are never redirected, but
; this way nothing depends on it.
!macro NATIVE_REGISTRY_VIEW
  ${If} ${IsWow64}
    SetRegView 64
  ${EndIf}
!macroend

; The sections go in this order; .onInit leaves out the program that this
; Windows does not run, so that the directory page's "Space required" counts
; the one installed.
Section
  ${If} $InstalledVersion != ""
    DetailPrint "Replacing ${NAME} $InstalledVersion with ${VERSION} in $INSTDIR"
  ${EndIf}
  Call CloseRunningCopies
  SetOutPath "$INSTDIR"
  ; Errors are ours to report, through FileFailed. The program comes
  ; first: if it cannot be replaced, nothing else has changed.
  SetOverwrite try
SectionEnd

Section "-x64 program" PROGRAM_X64
  !insertmacro INSTALL_FILE hilbert.exe "${EXE64}"
SectionEnd

Section "-32-bit program" PROGRAM_X86
  !insertmacro INSTALL_FILE hilbert.exe "${EXE32}"
SectionEnd

Section
  !insertmacro INSTALL_FILE README.txt "${README}"
  !insertmacro UNTIL_DONE "" uninstall.exe 'WriteUninstaller "$INSTDIR\uninstall.exe"'
  ; What the uninstaller takes, in KiB, as File counts each file.
  !ifdef UNINSTALLER_SIZE
    !define /math UNINSTALLER_KIB ${UNINSTALLER_SIZE} + 1023
    !define /redef /math UNINSTALLER_KIB ${UNINSTALLER_KIB} / 1024
    AddSize ${UNINSTALLER_KIB}
  !endif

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

Function .onInit
  !insertmacro NATIVE_REGISTRY_VIEW
  ; The x64 program where Windows runs x64 programs natively; elsewhere the
  ; 32-bit one, which every Windows runs, ARM's included.
  ${If} ${IsNativeAMD64}
    !insertmacro UnselectSection ${PROGRAM_X86}
  ${Else}
    !insertmacro UnselectSection ${PROGRAM_X64}
  ${EndIf}
  ReadRegStr $InstalledVersion HKCU "${UNINSTALL_KEY}" "DisplayVersion"
  ${If} $InstalledVersion == ""
    StrCpy $WelcomeText "Setup will install ${NAME} ${VERSION} in your own user folder. It needs no administrator rights."
  ${Else}
    ; An upgrade stays in place, whatever folder /D names.
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 != ""
      StrCpy $INSTDIR $0
    ${EndIf}
    StrCpy $WelcomeText "${NAME} $InstalledVersion is installed in $INSTDIR. Setup will replace it with version ${VERSION} in the same folder."
  ${EndIf}
  ; Told before any page: the files are checked again when they are written.
  Call CloseRunningCopies
FunctionEnd

; The pages' picture for the density nearest the one that this screen lays
; the pages out at, among those it is made for (installer.cmake's
; wizard_densities): their panel is 109 dialog units across, 164 pixels at
; 96 dots per inch, and the units grow with the dialog font's size there.
Function PickWizardPicture
  Push $0
  Push $1
  System::Call "*(i 0, i 0, i 109, i 193) p .r0"
  System::Call "user32::MapDialogRect(p $HWNDPARENT, p r0)"
  System::Call "*$0(i, i, i .r1, i)"
  System::Free $0
  IntOp $1 $1 * 96
  IntOp $1 $1 / 164
  ${If} $1 < 108
    File "/oname=$PLUGINSDIR\modern-wizard.bmp" "${WIZARD_PICTURES}/wizard-96.bmp"
  ${ElseIf} $1 < 132
    File "/oname=$PLUGINSDIR\modern-wizard.bmp" "${WIZARD_PICTURES}/wizard-120.bmp"
  ${ElseIf} $1 < 168
    File "/oname=$PLUGINSDIR\modern-wizard.bmp" "${WIZARD_PICTURES}/wizard-144.bmp"
  ${Else}
    File "/oname=$PLUGINSDIR\modern-wizard.bmp" "${WIZARD_PICTURES}/wizard-192.bmp"
  ${EndIf}
  Pop $1
  Pop $0
FunctionEnd

Function SkipOnUpgrade
  ${If} $InstalledVersion != ""
    Abort
  ${EndIf}
FunctionEnd

Function un.onInit
  !insertmacro NATIVE_REGISTRY_VIEW
  Call un.CloseRunningCopies
FunctionEnd

; Each file by name, and the folders only when empty, so nothing that the
; user keeps there is lost. The program goes first and the uninstall entry
; last, so that what cannot be removed can still be uninstalled later.
Section "Uninstall"
  Call un.CloseRunningCopies
  !insertmacro REMOVE_FILE hilbert.exe
  !insertmacro REMOVE_FILE README.txt
  !insertmacro REMOVE_FILE uninstall.exe
  Delete "${SHORTCUT}"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ; The installer made these if they were not there yet.
  RMDir "$LOCALAPPDATA\Programs"
  DeleteRegKey /ifempty HKCU "${UNINSTALL_KEYS}"
SectionEnd

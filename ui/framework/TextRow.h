#pragma once

// The rows of the text table (UiText) that windows show, by name, for
// UiSettings::Text and UiText::Get. A name follows the row's English text; a
// comment gives the English where the name shortens it.
namespace TextRow {
inline constexpr int RemoteSupport = 2;
inline constexpr int Close = 4;
inline constexpr int LocalDataBackup = 8;
inline constexpr int LocalBackupEnabled = 12; // "Local data backup enabled."
inline constexpr int LocalBackupDisabled = 13; // "Local data backup disabled."
inline constexpr int EnableBackup = 14;
inline constexpr int DisableBackup = 15;
// "Backup failed. Please confirm that the free space of hard disk is enough
// and restart KdCloudAdapter."
inline constexpr int BackupFailedDiskSpace = 16;
// "Failed to create database. Please confirm the password is correct."
inline constexpr int DatabasePasswordWrong = 17;
inline constexpr int ConfirmCncStarted = 18; // "Please confirm that the CNC controller is started."
inline constexpr int DatabaseNotCreated = 19; // "Failed to create database."
inline constexpr int BackupListNotCreated = 21; // "Failed to create a backup list."
// "Backup failed. Please check if KdCloudAdapter is started."
inline constexpr int BackupFailedCheckAdapter = 22;
inline constexpr int Abnormal = 30;
inline constexpr int Result = 75;
inline constexpr int Message = 93;
inline constexpr int Online = 95;
inline constexpr int Offline = 96;
inline constexpr int LoggingIn = 97; // "Logging in..."
inline constexpr int Reconnecting = 98; // "Reconnecting..."
inline constexpr int Mtc = 117;
inline constexpr int Enabled = 118;
inline constexpr int Disabled = 119;
inline constexpr int OpcUa = 122;
inline constexpr int NotConnected = 123; // "DisConnected", in Chinese "not connected"
inline constexpr int Connected = 124;
inline constexpr int BackgroundService = 125; // "Background Sevice"
inline constexpr int FileDownloadSucceeded = 126; // "file download succeeded !"
inline constexpr int GoTo = 127;
inline constexpr int KdCloud = 129;
inline constexpr int EnableMtConnect = 130;
inline constexpr int DisableMtConnect = 131;
inline constexpr int EnableOpcUa = 132;
inline constexpr int DisableOpcUa = 133;
inline constexpr int Normal = 137;
inline constexpr int MonitorDashboard = 140;
// "Set successfully ! It takes effect after restarting DaDovizud."
inline constexpr int SetTakesEffectAfterRestart = 145;
// "Failed to set language,because KdCloudAdapter is not start !"
inline constexpr int SetLanguageFailed = 151;
inline constexpr int SettingSuccessful = 152; // "Setting successfully !"
// "Setting failed, please check if KdCloudAdapter is started !"
inline constexpr int SettingFailed = 153;
inline constexpr int InvalidIpOrDomain = 154; // "Invalid IP or domain name !"
// "Data sampling period cannot be less than 20 ms!"
inline constexpr int SamplingPeriodTooShort = 155;
inline constexpr int SamplingPeriodSet = 156; // "Setting data sample period successfully!"
// "Setting data sample period failed, please check running status of
// KdCloudAdapter!"
inline constexpr int SamplingPeriodFailed = 157;
inline constexpr int AccountDoesNotExist = 161;
inline constexpr int PasswordError = 162;
inline constexpr int ServerError = 163;
inline constexpr int NoAuthority = 164;
inline constexpr int DeviceNotAdded = 165; // "The account don't add this device!"
inline constexpr int DeviceNotFocused = 166; // "The account don't focus this device!"
// "Exceeding the maximum number of devices that can be added!"
inline constexpr int TooManyDevices = 167;
inline constexpr int AddDeviceFailed = 168; // "Failed to add device!"
inline constexpr int DeviceIdNotFound = 169; // "Device ID no find!"
// "Setting failed, data sampling period cannot be empty !"
inline constexpr int SamplingPeriodEmpty = 171;
// "Data sampling period cannot be more than 1 hour!"
inline constexpr int SamplingPeriodTooLong = 172;
inline constexpr int KdDrive = 186;
inline constexpr int Disconnected = 205; // "DisConnected", in Chinese "cut off"
inline constexpr int DataAnalysisOpened = 207; // "Open data analysis success !"
inline constexpr int DataAnalysisOpenFailed = 208; // "Open data analysis failed !"
inline constexpr int DataAnalysisClosed = 209; // "Close data analysis success !"
inline constexpr int DataAnalysisCloseFailed = 210; // "Close data analysis failed !"
inline constexpr int VersionLocked = 213; // "The version of DaDovizud is locked !"
inline constexpr int VersionLockFailed = 214; // "DaDovizud version locking failed !"
inline constexpr int VersionUnlocked = 215; // "The version of DaDovizud is unlocked !"
inline constexpr int VersionUnlockFailed = 216; // "Dadovizud version unlock failed !"
// The cloud drive windows.
inline constexpr int PauseAutoSync = 173;
inline constexpr int RestartAutoSync = 174;
inline constexpr int AddSyncFolder = 175;
inline constexpr int Detail = 176;
inline constexpr int ModifyTheSyncPath = 177;
inline constexpr int ReleaseSync = 178;
inline constexpr int DeleteFolderInKdDrive = 179;
inline constexpr int ModifySyncPath = 180;
inline constexpr int AddSyncFolderSucceeded = 187; // "Add Sync Folder successfully !"
inline constexpr int EnableKdDrive = 190;
inline constexpr int DisableKdDrive = 191;
inline constexpr int SetupSync = 192;
inline constexpr int SuccessfulRelease = 193;
inline constexpr int ReleaseFailure = 194;
inline constexpr int DeleteSuccessful = 195;
inline constexpr int DeleteFailed = 196;
inline constexpr int KdDriveEnabled = 197; // "KdDrive is enabled !"
inline constexpr int OperationFails = 198;
inline constexpr int KdDriveDisabled = 199; // "KdDrive is disabled !"
inline constexpr int SetupKdDrive = 200;
inline constexpr int SyncPathModified = 201; // "Sync path is Modified successful !"
inline constexpr int SuccessfulSync = 202;
inline constexpr int SyncFailure = 203;
inline constexpr int EmptyParameter = 204; // "Invalid operation: empty parameter exists !"
inline constexpr int CheckNetwork = 206; // "Please check if the network is connected ."
inline constexpr int IllegalCharacters = 211; // "Error: contains illegal characters !"
inline constexpr int SelectSyncFolder = 212; // "Please select a sync folder"
// Service and repair.
// "Message has been sent. Please save your repair ID for inquiry:"
inline constexpr int RepairSent = 55;
inline constexpr int ScanQrForRepair = 56; // "Scan QR Code for Repair"
inline constexpr int SendOnDevice = 63;
inline constexpr int SendByQrCode = 64;
inline constexpr int ErrorCaption = 82; // "Error"
inline constexpr int ItemModel = 83; // "Model, "
inline constexpr int ItemManufacturer = 85; // "Manufacturer, "
inline constexpr int ItemEnterpriseUser = 86; // "Enterprise user, "
inline constexpr int ItemName = 87; // "Name, "
inline constexpr int ItemEmail = 88; // "Email, "
inline constexpr int ItemTelephone = 89; // "Telephone number, "
// "Failed to send the repair message. Please check whether KdCloud is enabled."
inline constexpr int RepairSendFailed = 94;
inline constexpr int ItemReceiverPhone = 101; // "Repair receiver's phone, "
// "Error: Send failed. Please check the information."
inline constexpr int RepairRefused = 114;
// "The repair failed and the QR code was not successfully generated."
inline constexpr int RepairQrFailed = 128;
inline constexpr int RepairInformation = 139;
inline constexpr int StatusUntreated = 141;
inline constexpr int StatusTreating = 142;
inline constexpr int StatusProcessed = 143;
inline constexpr int StatusClosed = 144;
inline constexpr int AttachmentUploaded = 146; // "Attachment uploaded successfully."
// "Attachment uploaded failed, please reupload !"
inline constexpr int AttachmentFailed = 147;
// "The size of Attachment exceeded 5M limit, please reupload !"
inline constexpr int AttachmentTooLarge = 148;
// "Attachment uploaded failed, please check whether KdCloud is enabled and
// upload again !"
inline constexpr int AttachmentNoCloud = 149;
// "The number of attachments uploaded should not exceed 6 !"
inline constexpr int TooManyAttachments = 150;
inline constexpr int EditDeviceInfo = 181;
// Device information and remote support.
inline constexpr int EnableKdCloud = 34;
inline constexpr int DisableKdCloud = 35;
// "You have enabled data transmission to KdCloud. Connect the device to
// Internet to know everything about your device."
inline constexpr int CloudOnHint = 38;
// "You have Disabled data transmission to KdCloud. The KdCloud is
// unavailable. "
inline constexpr int CloudOffHint = 39;
inline constexpr int NetworkChangeFailed = 78; // "Warning: Failed to modify network condition."
inline constexpr int SuccessfullySaved = 91; // "Successfully saved!"
inline constexpr int SaveFailed = 92; // "Save failed!"
inline constexpr int RemoteSupportInfo = 183;
// The binding windows.
// "Failed to generate QR Code. Please check the network condition and running
// status of Corvane and KdCloudAdapter."
inline constexpr int QrCodeFailed = 76;
// "Connect kdcloud fail，unable to get related information ."
inline constexpr int KdCloudInfoFailed = 158;
// "Connect kdcloud fail，unable to perform this operation!"
inline constexpr int KdCloudOperationFailed = 159;
inline constexpr int BindKdCloudAccount = 184; // "Bind KdCloud", in Chinese "bind a KdCloud account"
inline constexpr int BindManagement = 185;
inline constexpr int AdminVerification = 217; // "verification"
} // namespace TextRow

/*
 * Gathers the clip names that the game's code hands over when it wants a sound, so a mistyped
 * constant fails to compile instead of asking for a clip that does not exist. The string is what
 * gets passed on, so its spaces and capitals count, while the constant's own name does not. All
 * repeats the names by hand, and a new clip has to be added in both places.
 */
#pragma once

#include <array>

/// The sounds and music the code plays by name (the clip list Sounds/Clips).
namespace SoundName {
inline constexpr const char* BangChuyen = "Bang chuyen";
inline constexpr const char* CanhBaoButton = "Canh bao button";
inline constexpr const char* ChonSp = "Chon sp";
inline constexpr const char* Click1 = "Click 1";
inline constexpr const char* HetGio = "Het gio";
inline constexpr const char* KimCuongRoiXuong = "Kim cuong roi xuong";
inline constexpr const char* LoViSong = "Lo vi Song";
inline constexpr const char* MayMocChay = "May moc chay";
inline constexpr const char* NhacMenu = "Nhac menu";
inline constexpr const char* DongLai = "Dong lai";
inline constexpr const char* Loi = "Loi";
inline constexpr const char* MoRa = "Mo ra";
inline constexpr const char* MuaHang = "Mua hang";
inline constexpr const char* QuayXoSo = "Quay xo so";
// The farm: goods loaded, the hoe, the animals and the ambience.
inline constexpr const char* ChatHang = "Chat hang";
inline constexpr const char* CuocDat = "Cuoc dat";
inline constexpr const char* GaKeu = "Ga keu";
inline constexpr const char* LonKeu = "Lon keu";
inline constexpr const char* BoKeu = "Bo keu";
inline constexpr const char* CaBoi = "Ca boi";
inline constexpr const char* ChimKeu = "Chim keu";
inline constexpr const char* TiengGio = "Tieng gio";
inline constexpr const char* ConVatKeuBg = "Con vat keu bg";
inline constexpr const char* ChoSua = "Cho sua";
inline constexpr const char* ChuongGio = "Chuong gio";
inline constexpr const char* SaoTienBay = "Sao tien bay";
// The brackets and spaces belong to the clip's name, so the string cannot be worked out from the
// constant.
inline constexpr const char* NoiChuyen = "Noi chuyen (Phong the)";
inline constexpr const char* Thang = "Thang";
inline constexpr const char* Thua = "Thua";
inline constexpr const char* DanhHieuMoi = "Danh hieu moi";
/// The level music: this followed by the track number, 1 or 2.
inline constexpr const char* LevelMusicPrefix = "Nhac nen ";
// Track numbers run from 1 to this count. The prefix already ends in a space, so adding 2 gives
// "Nhac nen 2". The prefix alone is no whole clip name, which is why All leaves it out.
inline constexpr int kLevelMusicTracks = 2;

/// Every name above, for the content test.
inline constexpr std::array All{BangChuyen, CanhBaoButton, ChonSp, Click1,  HetGio,      KimCuongRoiXuong, LoViSong, MayMocChay,
                                NhacMenu,   DongLai,       Loi,    MoRa,    MuaHang,     ChatHang,         CuocDat,  GaKeu,
                                LonKeu,     BoKeu,         CaBoi,  ChimKeu, TiengGio,    ConVatKeuBg,      ChoSua,   ChuongGio,
                                SaoTienBay, NoiChuyen,     Thang,  Thua,    DanhHieuMoi, QuayXoSo};
}  // namespace SoundName
